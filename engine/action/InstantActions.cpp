#include "engine/action/InstantActions.h"

#include "engine/base/RefPtr.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createAutoreleased<CallFunc>(std::move(function), std::function<void(Node*)>{});
}

CallFunc* CallFunc::createWithNode(std::function<void(Node*)> function) {
    return createAutoreleased<CallFunc>(std::function<void()>{}, std::move(function));
}

bool CallFunc::init(std::function<void()> function, std::function<void(Node*)> nodeFunction) {
    function_ = std::move(function);
    nodeFunction_ = std::move(nodeFunction);
    return true;
}

void CallFunc::update(double) {
    // The call may stop this action or destroy its node: keep both alive for the call.
    RefPtr<CallFunc> keepSelf(this);
    RefPtr<Node> keepTarget(target_);
    if (function_) {
        function_();
    } else if (nodeFunction_) {
        nodeFunction_(keepTarget.get());
    }
}

CallFunc* CallFunc::clone() const {
    return createAutoreleased<CallFunc>(function_, nodeFunction_);
}

CallFunc* CallFunc::reverse() const {
    return clone();
}

Show* Show::create() {
    return createAutoreleased<Show>();
}
void Show::update(double) {
    if (target_) target_->setVisible(true);
}
Show* Show::clone() const {
    return create();
}
ActionInstant* Show::reverse() const {
    return Hide::create();
}

Hide* Hide::create() {
    return createAutoreleased<Hide>();
}
void Hide::update(double) {
    if (target_) target_->setVisible(false);
}
Hide* Hide::clone() const {
    return create();
}
ActionInstant* Hide::reverse() const {
    return Show::create();
}

RemoveSelf* RemoveSelf::create() {
    return createAutoreleased<RemoveSelf>();
}
void RemoveSelf::update(double) {
    if (target_) target_->removeFromParentAndCleanup(true);
}
RemoveSelf* RemoveSelf::clone() const {
    return create();
}

}  // namespace engine
