// What a photo of a screen holds: the dish and the kitchen. The chrome (camera, menu, next
// and back), the icon strip and the house banner are marked as left out of captured
// pictures, so the photo's frame does not hold them while the screen still shows them. The
// photo frame border on the end scene stays in.
#pragma once

class BaseScene;

namespace PhotoContents {

// Marks what the photo of `screen` leaves out; run before the host captures the frame.
void leaveOutAllButDishAndKitchen(BaseScene& screen);

}  // namespace PhotoContents
