// What a player of the launcher watches after every step: the game quitting, an "Assert
// error" box, and which screen shows (the set of the game's layers in the running scene;
// transitions are passed through, not screens of their own).
#pragma once

#include <cstddef>
#include <set>
#include <string>

namespace launcher {

class RunWatch {
public:
    // True when the screen changed in this step.
    bool observe(double gameSeconds);

    // The first failure is kept; later ones are its consequences.
    void fail(const std::string& reason);
    bool hasFailed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // "PREFIX: passed" or "PREFIX: FAILED: reason" on stdout, the report's last line.
    void printVerdict(const char* prefix) const;

    // The screen's layer classes, comma-terminated: "DecorationScene,PopupLayer,".
    const std::string& signature() const { return signature_; }
    double signatureSinceSeconds() const { return signatureSinceSeconds_; }
    // The layers of the current screen that the previous one did not have.
    const std::set<std::string>& appearedLayers() const { return appeared_; }

private:
    bool hasScreen_ = false;  // a screen (not a transition) has been seen
    std::set<std::string> layers_;
    std::set<std::string> appeared_;
    std::string signature_;
    double signatureSinceSeconds_ = 0;
    std::size_t messageBoxesSeen_ = 0;
    std::string failure_;
};

}  // namespace launcher
