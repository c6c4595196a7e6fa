// The parental gate in front of every way out: one pending action at a time, kept alive by
// the guard (the gate holds its call-back target weakly), run once if the gate is solved.
#include "safety/ExitGuard.h"

#include <functional>
#include <utility>

#include "ads/PelkoAdServiceX.h"
#include "app/ShownScene.h"
#include "engine/base/RefPtr.h"
#include "host/Host.h"
#include "safety/PelkoParentalGateX.h"

namespace {

constexpr int kGateZ = 1000;  // above the scene's layers and the house ads

// The action a gate stands in front of; the gate's done and cancel call-backs land here.
class PendingExit : public engine::Ref {
public:
    bool init(std::function<void()> action) {
        action_ = std::move(action);
        return true;
    }
    // A correct answer: the action runs, once.
    void solved(engine::Ref*) {
        if (std::function<void()> action = std::exchange(action_, nullptr)) action();
    }
    // Every close, solved or not, ends with this: nothing is left to run.
    void closed(engine::Ref*);

private:
    std::function<void()> action_;
};

struct GuardState {
    bool gateOn = true;
    engine::RefPtr<PendingExit> pending;
    engine::RefPtr<PelkoParentalGateX> gate;
};

GuardState& state() {
    static GuardState* shared = new GuardState();  // lives until the process ends
    return *shared;
}

void PendingExit::closed(engine::Ref*) {
    action_ = nullptr;
    GuardState& guard = state();
    if (guard.pending.get() != this) return;
    // The gate calls this from inside its own action: both must outlive the call.
    guard.pending->retain();
    guard.pending->autorelease();
    guard.pending.reset();
    guard.gate->retain();
    guard.gate->autorelease();
    guard.gate.reset();
}

void guard(std::function<void()> action) {
    GuardState& guard = state();
    if (!guard.gateOn) {
        action();
        return;
    }
    if (ExitGuard::waitingGate()) return;
    engine::Scene* scene = shownScene();
    if (!scene) return;
    guard.pending = engine::createAutoreleased<PendingExit>(std::move(action));
    guard.gate =
        PelkoParentalGateX::create(guard.pending.get(), &PendingExit::solved, &PendingExit::closed);
    if (!guard.gate) {
        guard.pending.reset();
        return;
    }
    scene->addChild(guard.gate.get(), kGateZ);
}

}  // namespace

void ExitGuard::openURL(const std::string& url) {
    guard([url] { Host::current().openURL(url); });
}

void ExitGuard::rateApp() {
    guard([] { Host::current().rateApp(""); });
}

void ExitGuard::showMoreApps() {
    guard([] { PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_CB_ShowMoreApps(); });
}

void ExitGuard::setGateOn(bool on) {
    state().gateOn = on;
}

bool ExitGuard::isGateOn() {
    return state().gateOn;
}

PelkoParentalGateX* ExitGuard::waitingGate() {
    GuardState& guard = state();
    // A gate whose scene was replaced went with it, unanswered: it no longer waits.
    if (guard.gate && !guard.gate->isRunning()) {
        guard.gate.reset();
        guard.pending.reset();
    }
    return guard.gate.get();
}
