// Actions that happen at once: call-backs, show, hide and removing the node.
#pragma once

#include <functional>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {

// Calls a function when reached. The call may remove or stop its own node safely.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    // Calls target->method(); the target is weak, as every call-back target is.
    template <class T, class U>
    static CallFunc* create(T* target, void (U::*method)()) {
        return create([target, method] { (target->*method)(); });
    }
    // Calls target->method(node), `node` being the action's target.
    template <class T, class U, class Arg>
    static CallFunc* create(T* target, void (U::*method)(Arg*)) {
        return createWithNode([target, method](Node* node) {
            (target->*method)(dynamic_cast<Arg*>(static_cast<Ref*>(node)));
        });
    }
    // Calls function(node), `node` being the action's target.
    static CallFunc* createWithNode(std::function<void(Node*)> function);

    bool init(std::function<void()> function, std::function<void(Node*)> nodeFunction);
    void update(double progress) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

private:
    std::function<void()> function_;
    std::function<void(Node*)> nodeFunction_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(double progress) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(double progress) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;
};

// Removes the node from its parent, with cleanup.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    bool init() { return true; }
    void update(double progress) override;
    RemoveSelf* clone() const override;
};

}  // namespace engine
