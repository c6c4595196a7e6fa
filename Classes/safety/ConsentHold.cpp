// The hold's state: armed or not, and the calls kept, oldest first.
#include "safety/ConsentHold.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/SettingsStore.h"
#include "host/Host.h"
#include "safety/ConsentHoldHost.h"
#include "safety/PelkoPrivacyPolicyX.h"

namespace {

struct HoldState {
    bool holding = false;
    std::vector<std::function<void()>> held;
};

HoldState& state() {
    static HoldState instance;
    return instance;
}

}  // namespace

void ConsentHold::holdUnlessAccepted() {
    if (!engine::SettingsStore::shared().boolForKey(PelkoPrivacyPolicyX::kAcceptedKey)) {
        holdUntilAccepted();
    }
}

void ConsentHold::holdUntilAccepted() {
    state().holding = true;
    // Over the build's own backend; once released it stays in place, forwarding everything.
    Host::install(std::make_unique<ConsentHoldHost>(Host::defaultHost()));
}

bool ConsentHold::isHolding() {
    return state().holding;
}

void ConsentHold::hold(std::function<void()> call) {
    state().held.push_back(std::move(call));
}

void ConsentHold::release() {
    HoldState& hold = state();
    hold.holding = false;
    // Moved out first: a held call may lead to new calls, which now go straight through.
    std::vector<std::function<void()>> calls = std::move(hold.held);
    hold.held.clear();
    for (const std::function<void()>& call : calls) call();
}

std::size_t ConsentHold::heldCount() {
    return state().held.size();
}
