// The parental gate: an overlay that drops in with a random addition or subtraction and a
// keypad, so that a grown-up confirms an action. A correct "Done" calls the done call-back;
// every close calls the cancel call-back. Once closing has begun, further presses of
// "Done" and "Cancel" are ignored, so each call-back runs at most once per gate. Until then
// it swallows every touch that misses its keys: nothing underneath can be tapped through it.
#pragma once

#include "engine/base/Containers.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

class PelkoParentalGateX : public engine::Layer {
public:
    // A member call-back of the target taking one object; both receive null.
    using ObjectCallback = void (engine::Ref::*)(engine::Ref*);

    static PelkoParentalGateX* create(engine::Ref* target, ObjectCallback done,
                                      ObjectCallback cancel);
    template <class T>
    static PelkoParentalGateX* create(T* target, void (T::*done)(engine::Ref*),
                                      void (T::*cancel)(engine::Ref*)) {
        return create(static_cast<engine::Ref*>(target), static_cast<ObjectCallback>(done),
                      static_cast<ObjectCallback>(cancel));
    }
    static PelkoParentalGateX* create();
    static PelkoParentalGateX* layer() { return create(); }

    bool init() override;
    // Drops in from one window height above.
    void onEnter() override;
    // Leaves the parent, with cleanup, when there is one.
    void removeFromParent() override;
    // Ahead of every handler but the gate's own keys, swallowing.
    void registerWithTouchDispatcher() override;
    // Claims every touch, so that none reaches the scene under the gate.
    bool touchBegan(engine::Touch* touch) override;

    void numericBtnCallback(engine::Ref* key);
    void doneBtnCallback();
    void removeFromParentWithAnimation(engine::Ref* sender);

    // The typed answer as shown.
    const std::string& typedAnswer() const { return answerLabel->string(); }

    int answer = 0;                               // the correct result of the question
    int operation = 0;                            // 0 = addition, 1 = subtraction
    int digitCount = 0;                           // digits typed so far, 0 to 3
    engine::Sprite* gateBackground = nullptr;     // weak: our child; parent of the rest
    engine::Label* answerLabel = nullptr;         // weak
    engine::RefPtr<engine::Array> keypadButtons;  // the ten digit keys, by digit
    engine::MenuItem* cancelButton = nullptr;     // weak: closes the gate, nothing else
    engine::MenuItem* doneButton = nullptr;       // weak: checks the typed answer
    engine::Size winSize;
    engine::Ref* callbackTarget = nullptr;  // not retained
    ObjectCallback doneSelector = nullptr;
    ObjectCallback cancelSelector = nullptr;

protected:
    ~PelkoParentalGateX() override = default;

private:
    void setBackground();
    void setKeypad();
    void setCase();
    void showMessage(const char* text, engine::Color3B color);
    // The fly-out and the cancel call-back, whichever way the gate closes.
    void close();

    bool isClosing_ = false;  // Done or Cancel has been answered; the gate is on its way out
};
