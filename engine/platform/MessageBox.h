// The native message box: SDL's simple message box when a window exists, otherwise a log
// line. Every box shown is also recorded, so tests can read what the player would see.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct ShownMessageBox {
    std::string title;
    std::string message;
};

void showMessageBox(const std::string& message, const std::string& title);
// Whether boxes open as windows (the windowed launcher) or only log (headless, tests).
void setMessageBoxesUseWindows(bool useWindows);
const std::vector<ShownMessageBox>& shownMessageBoxes();
void clearShownMessageBoxes();

}  // namespace engine
