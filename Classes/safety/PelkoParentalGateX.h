// The parental gate: an overlay that drops in with a line for grown-ups, a random addition
// or subtraction whose answer is never 0, an empty answer box and a keypad, so that a
// grown-up confirms an action. A correct "Done" calls the done call-back; every close (a
// wrong answer, "Cancel", the back key) calls the cancel call-back. "Done" on an empty box
// does nothing. After three wrong answers in a row, each new gate shows its question only
// after a few seconds, until one is answered right. Once closing has begun, further presses
// of "Done" and "Cancel" are ignored, so each call-back runs at most once per gate. Until
// then it swallows every touch that misses its keys: nothing underneath can be tapped
// through it.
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
    // The back key no longer reaches a gate that has left the screen.
    void onExit() override;
    // Ahead of every handler but the gate's own keys, swallowing.
    void registerWithTouchDispatcher() override;
    // Claims every touch, so that none reaches the scene under the gate.
    bool touchBegan(engine::Touch* touch) override;

    // Wrong answers in a row, over every gate; a right answer sets it back to 0.
    static int wrongAnswersInARow;

    void numericBtnCallback(engine::Ref* key);
    void doneBtnCallback();
    void removeFromParentWithAnimation(engine::Ref* sender);

    // The typed answer as shown; empty until a digit is typed.
    const std::string& typedAnswer() const { return answerLabel->string(); }
    // Whether the question is shown (and the keys take digits and Done).
    bool isAsking() const { return isAsking_; }

    int answer = 0;                               // the correct result of the question
    int operation = 0;                            // 0 = addition, 1 = subtraction
    int digitCount = 0;                           // digits typed so far, 0 to 3
    engine::Sprite* gateBackground = nullptr;     // weak: our child; parent of the rest
    engine::Label* answerLabel = nullptr;         // weak
    engine::Label* instructionLabel = nullptr;    // weak: the line for grown-ups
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
    void setAnswerBox();
    void setCase();
    void showMessage(const char* text, engine::Color3B color);
    // The fly-out and the cancel call-back, whichever way the gate closes.
    void close();

    bool isAsking_ = false;   // the question is shown
    bool isClosing_ = false;  // Done or Cancel has been answered; the gate is on its way out
};
