// What the device back key closes first: an overlay over the screen (a parental gate, the
// house interstitial). The screens ask here before acting on the key, so that while an
// overlay is open the key closes it and nothing beneath acts.
#pragma once

#include <functional>

class BackKeyOverlays {
public:
    // `owner` is open; `close` closes it when the back key reaches it. Opening again
    // replaces the owner's close.
    static void opened(const void* owner, std::function<void()> close);
    // `owner` has closed: the key no longer reaches it. Until then each press calls its
    // close again, which an overlay already leaving ignores.
    static void closed(const void* owner);
    // Closes the overlay opened last and claims the press from the keypad's other
    // handlers; true when there was one, and then the caller does not act on the key.
    static bool takeBackKey();
};
