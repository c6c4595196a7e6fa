// Native message boxes: SDL's simple message box in the windowed launcher, a log line
// otherwise. Every box is recorded either way so tests can read what the player saw.
#include "engine/platform/MessageBox.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct MessageBoxState {
    bool useWindows = false;  // off until the windowed launcher turns it on
    std::vector<ShownMessageBox> shown;
};

MessageBoxState& state() {
    static MessageBoxState instance;
    return instance;
}

}  // namespace

void showMessageBox(const std::string& message, const std::string& title) {
    state().shown.push_back({title, message});
    log("Message box \"%s\": %s", title.c_str(), message.c_str());
    if (!state().useWindows) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                 nullptr) != 0) {
        log("Message box could not be shown: %s", SDL_GetError());
    }
}

void setMessageBoxesUseWindows(bool useWindows) {
    state().useWindows = useWindows;
}

const std::vector<ShownMessageBox>& shownMessageBoxes() {
    return state().shown;
}

void clearShownMessageBoxes() {
    state().shown.clear();
}

}  // namespace engine
