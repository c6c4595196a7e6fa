// What the game tells the page around it (page/plumcrest-page.js): the moments the loading
// figures are measured at, the shots of a script, the end of a script, and the requests
// only the page can carry out (fullscreen). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace web {

// A named moment of the start ("first-frame", "main-menu"), stamped by the page's clock.
void markPageMoment(const char* name);
// The PNG of a script's `shot NAME`, handed to the page to send to the dev server.
void sendShotToPage(const std::string& name, const std::vector<std::uint8_t>& png);
// The script has run to its end (`finished`) or the game could not go on.
void tellPageScriptEnded(bool finished, const std::string& reason);
// The running scene changed at `gameSeconds`; `layers` names its layers' classes
// ("MainMenuScene").
void tellPageScene(const std::string& layers, double gameSeconds);
void togglePageFullscreen();
// The browser window's size in device pixels (CSS pixels times the pixel ratio).
struct PagePixels {
    int width = 0;
    int height = 0;
};
PagePixels pageSizeInDevicePixels();

}  // namespace web
