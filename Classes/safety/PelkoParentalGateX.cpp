// The parental gate's panel, instruction, question, answer box and keypad; the digit rules
// (at most three, no leading zero), the text check of "Done", the wait after wrong answers
// in a row, the back key and the drop-in and fly-out.
#include "safety/PelkoParentalGateX.h"

#include <climits>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/action/CompositeActions.h"
#include "engine/action/EaseActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/director/Director.h"
#include "engine/platform/Arc4Random.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "safety/BackKeyOverlays.h"

namespace {

// --- Pictures and font ---------------------------------------------------------------------
constexpr const char* kPanelPicture = "PelkoParentalControls/pgx_background.png";
constexpr const char* kIconPicture = "Icon@2x.png";
constexpr const char* kKeypadBasePicture = "PelkoParentalControls/pgx_keypad_base.png";
constexpr const char* kKeyPicture = "PelkoParentalControls/pgx_btn_default.png";
constexpr const char* kKeyPressedPicture = "PelkoParentalControls/pgx_btn_pressed.png";
constexpr const char* kAnswerBoxPicture = "PelkoParentalControls/pgx_edit_box.png";
constexpr const char* kFont = "fonts/Roboto-Bold.ttf";

// --- Text sizes (points, divided by the content scale factor) and colours ------------------
constexpr float kDigitPoints = 35;
constexpr float kCancelPoints = 18;
constexpr float kDonePoints = 25;
constexpr float kQuestionPoints = 50;
constexpr float kAnswerPoints = 35;
constexpr float kMessagePoints = 35;
constexpr float kInstructionPoints = 24;
constexpr engine::Color3B kQuestionColor{255, 0, 0};
constexpr engine::Color3B kAnswerColor{0, 0, 0};
constexpr engine::Color3B kSuccessColor{0, 255, 0};
constexpr engine::Color3B kFailureColor{255, 0, 0};
constexpr engine::Color3B kInstructionColor{0x3B, 0x2A, 0x4A};  // the ink
// Labels are drawn white unless tinted, and the keys are white: key texts take the ink.
constexpr engine::Color3B kKeyTextColor{0x3B, 0x2A, 0x4A};

// --- Layout: W, H the panel, KW the keypad base's width, bw, bh a key's size ---------------
constexpr double kIconXFactor = 0.6;  // of the icon's width
constexpr double kIconY = 0.9;        // of H
constexpr float kIconScale = 0.65f;
// The tray stands inside the panel picture's frame line (16 px in, 3 px wide), not on it; the
// tray's top then stands just under the question.
constexpr float kKeypadLiftPoints = 20;  // from the panel's bottom edge to the tray's canvas
constexpr double kZeroKeyY = 0.8;        // of bh, also the Cancel and Done row
constexpr double kKeyFirstX = 0.9;       // of bw
constexpr double kKeyStepX = 1.225;      // of bw
constexpr double kKeyFirstY = 0.75;      // of bh
constexpr double kKeyStepY = 1.3;        // of bh
constexpr double kCancelX = 0.9;         // of bw
constexpr double kDoneInsetX = 0.91;     // of bw, from the keypad's right edge
constexpr double kQuestionX = 0.3;       // of W
constexpr double kAnswerBoxX = 0.7;      // of W
constexpr double kQuestionY = 0.62;      // of H
constexpr double kMessageX = 0.5;        // of W
constexpr double kMessageY = 0.74;       // of H
constexpr double kInstructionX = 0.56;   // of W: clear of the icon on its left
constexpr double kInstructionY = 0.8;    // of H, between the icon's foot and the message
constexpr int kKeypadMenuZ = 1;
constexpr int kTouchPriority = INT_MIN + 1;  // one above the lowest
// The keys are the only handlers ahead of the gate's own, which swallows the rest.
constexpr int kKeyTouchPriority = INT_MIN;

// --- Question and answer -------------------------------------------------------------------
constexpr int kMaxDigits = 3;
constexpr unsigned kFirstTermRange = 99;   // 1 to 99
constexpr unsigned kSecondTermRange = 50;  // 1 to 50
// After this many wrong answers in a row a new question waits kQuestionWaitSeconds.
constexpr int kWrongAnswersBeforeWait = 3;
constexpr double kQuestionWaitSeconds = 5.0;
constexpr const char* kWaitText = "For grown-ups: a new question in a moment";

// --- Timings -------------------------------------------------------------------------------
constexpr double kDropInSeconds = 1.5;
constexpr double kDropInPeriod = 0.5;
constexpr double kDropInHeights = 0.95;  // of the gate's (the window's) height
constexpr double kFlyOutSeconds = 1.5;
constexpr double kFlyOutPeriod = 1.5;
constexpr double kFlyOutHeights = 1.5;  // of H
constexpr double kMessageSeconds = 1.0;
constexpr int kMessageBlinks = 3;

float scaled(float points) {
    return points / engine::Director::shared().contentScaleFactor();
}

engine::Label* centredLabel(const std::string& text, float points, engine::Node* on) {
    engine::Label* label = engine::Label::create(text, kFont, scaled(points));
    label->setColor(kKeyTextColor);
    const engine::Size size = on->contentSize();
    label->setPosition(size.width / 2, size.height / 2);
    on->addChild(label);
    return label;
}

}  // namespace

int PelkoParentalGateX::wrongAnswersInARow = 0;

PelkoParentalGateX* PelkoParentalGateX::create(engine::Ref* target, ObjectCallback done,
                                               ObjectCallback cancel) {
    PelkoParentalGateX* gate = create();
    if (!gate) return nullptr;
    gate->callbackTarget = target;
    gate->doneSelector = done;
    gate->cancelSelector = cancel;
    return gate;
}

PelkoParentalGateX* PelkoParentalGateX::create() {
    return engine::createAutoreleased<PelkoParentalGateX>();
}

bool PelkoParentalGateX::init() {
    if (!Layer::init()) return false;
    digitCount = 0;
    winSize = engine::Director::shared().winSize();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    setBackground();
    setKeypad();
    setAnswerBox();
    if (wrongAnswersInARow >= kWrongAnswersBeforeWait) {
        instructionLabel->setString(kWaitText);
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(kQuestionWaitSeconds),
             engine::CallFunc::create(this, &PelkoParentalGateX::setCase)}));
    } else {
        setCase();
    }
    return true;
}

void PelkoParentalGateX::setBackground() {
    gateBackground = engine::Sprite::create(kPanelPicture);
    gateBackground->setPosition(winSize.width / 2, winSize.height / 2);
    addChild(gateBackground);
    engine::Sprite* icon = engine::Sprite::create(kIconPicture);
    icon->setPosition(static_cast<float>(kIconXFactor * icon->contentSize().width),
                      static_cast<float>(kIconY * gateBackground->contentSize().height));
    icon->setScale(kIconScale);
    gateBackground->addChild(icon);
}

void PelkoParentalGateX::setKeypad() {
    keypadButtons = engine::Array::create();
    const engine::Size panel = gateBackground->contentSize();
    engine::Sprite* base = engine::Sprite::create(kKeypadBasePicture);
    base->setPosition(panel.width / 2, kKeypadLiftPoints + base->contentSize().height / 2);
    gateBackground->addChild(base);
    const double keypadWidth = base->contentSize().width;

    auto key = [](engine::MenuCallback callback) {
        return engine::MenuItemImage::create(kKeyPicture, kKeyPressedPicture, std::string(),
                                             std::move(callback));
    };
    auto digitCallback = engine::menuCallback(this, &PelkoParentalGateX::numericBtnCallback);

    std::vector<engine::MenuItem*> digits;
    for (int digit = 0; digit <= 9; ++digit) {
        engine::MenuItem* item = key(digitCallback);
        item->setTag(digit);
        const double bw = item->contentSize().width;
        const double bh = item->contentSize().height;
        if (digit == 0) {
            item->setPosition(static_cast<float>(keypadWidth / 2),
                              static_cast<float>(kZeroKeyY * bh));
        } else {
            const int column = (digit - 1) % 3;
            const int row = 3 - (digit - 1) / 3;  // 1 2 3 on top
            item->setPosition(static_cast<float>(kKeyFirstX * bw + kKeyStepX * bw * column),
                              static_cast<float>(kKeyFirstY * bh + kKeyStepY * bh * row));
        }
        centredLabel(std::to_string(digit), kDigitPoints, item);
        keypadButtons->addObject(item);
        digits.push_back(item);
    }
    engine::Menu* digitMenu = engine::Menu::create(digits);
    digitMenu->setHandlerPriority(kKeyTouchPriority);
    digitMenu->setPosition(0, 0);
    base->addChild(digitMenu, kKeypadMenuZ);

    engine::MenuItem* cancel =
        key(engine::menuCallback(this, &PelkoParentalGateX::removeFromParentWithAnimation));
    engine::MenuItem* done = key(engine::menuCallback(this, &PelkoParentalGateX::doneBtnCallback));
    cancelButton = cancel;
    doneButton = done;
    const double bw = cancel->contentSize().width;
    const double bh = cancel->contentSize().height;
    cancel->setPosition(static_cast<float>(kCancelX * bw), static_cast<float>(kZeroKeyY * bh));
    done->setPosition(static_cast<float>(keypadWidth - kDoneInsetX * bw),
                      static_cast<float>(kZeroKeyY * bh));
    centredLabel("Cancel", kCancelPoints, cancel);
    centredLabel("Done", kDonePoints, done);
    engine::Menu* actionMenu = engine::Menu::create({cancel, done});
    actionMenu->setHandlerPriority(kKeyTouchPriority);
    actionMenu->setPosition(0, 0);
    base->addChild(actionMenu, kKeypadMenuZ);
}

void PelkoParentalGateX::setAnswerBox() {
    const engine::Size panel = gateBackground->contentSize();
    instructionLabel = engine::Label::create("", kFont, scaled(kInstructionPoints));
    instructionLabel->setColor(kInstructionColor);
    instructionLabel->setPosition(static_cast<float>(kInstructionX * panel.width),
                                  static_cast<float>(kInstructionY * panel.height));
    gateBackground->addChild(instructionLabel);

    engine::Sprite* box = engine::Sprite::create(kAnswerBoxPicture);
    box->setPosition(static_cast<float>(kAnswerBoxX * panel.width),
                     static_cast<float>(kQuestionY * panel.height));
    gateBackground->addChild(box);
    // Empty, not "0": an answer already shown would pass a gate whose answer it is.
    answerLabel = centredLabel("", kAnswerPoints, box);
    answerLabel->setColor(kAnswerColor);
}

void PelkoParentalGateX::setCase() {
    answer = 0;
    const std::uint32_t first = engine::arc4random();
    const std::uint32_t second = engine::arc4random();
    std::uint32_t third = engine::arc4random();
    operation = static_cast<int>(first & 1u);
    int a = static_cast<int>(second % kFirstTermRange + 1);
    // Equal terms would make a difference of 0, the answer a child types first: draw the
    // second term again until it differs.
    while (operation == 1 && static_cast<int>(third % kSecondTermRange + 1) == a) {
        third = engine::arc4random();
    }
    int b = static_cast<int>(third % kSecondTermRange + 1);

    char question[32];
    char instruction[64];
    if (operation == 0) {
        std::snprintf(question, sizeof question, "%d + %d =", a, b);
        std::snprintf(instruction, sizeof instruction, "For grown-ups: what is %d + %d?", a, b);
        answer = a + b;
    } else {
        // Never a negative result: the larger term comes first.
        if (a < b) std::swap(a, b);
        std::snprintf(question, sizeof question, "%d - %d =", a, b);
        std::snprintf(instruction, sizeof instruction, "For grown-ups: what is %d \xE2\x88\x92 %d?",
                      a, b);
        answer = a - b;
    }
    const engine::Size panel = gateBackground->contentSize();
    engine::Label* questionLabel = engine::Label::create(question, kFont, scaled(kQuestionPoints));
    questionLabel->setColor(kQuestionColor);
    questionLabel->setPosition(static_cast<float>(kQuestionX * panel.width),
                               static_cast<float>(kQuestionY * panel.height));
    gateBackground->addChild(questionLabel);
    instructionLabel->setString(instruction);
    isAsking_ = true;
}

void PelkoParentalGateX::numericBtnCallback(engine::Ref* key) {
    if (!isAsking_ || digitCount >= kMaxDigits) return;
    const auto* item = dynamic_cast<const engine::Node*>(key);
    if (!item) return;
    const int digit = item->tag();
    // No answer starts with a zero: a leading zero is not typed and does not count.
    if (answerLabel->string().empty() && digit == 0) return;
    answerLabel->setString(answerLabel->string() + std::to_string(digit));
    ++digitCount;
}

void PelkoParentalGateX::doneBtnCallback() {
    if (isClosing_ || !isAsking_ || answerLabel->string().empty()) return;
    isClosing_ = true;
    if (answerLabel->string() == std::to_string(answer)) {
        wrongAnswersInARow = 0;
        showMessage("Verification Successful!", kSuccessColor);
        if (callbackTarget && doneSelector) (callbackTarget->*doneSelector)(nullptr);
    } else {
        ++wrongAnswersInARow;
        showMessage("Verification Failed!", kFailureColor);
    }
}

void PelkoParentalGateX::showMessage(const char* text, engine::Color3B color) {
    const engine::Size panel = gateBackground->contentSize();
    engine::Label* message = engine::Label::create(text, kFont, scaled(kMessagePoints));
    message->setColor(color);
    message->setPosition(static_cast<float>(kMessageX * panel.width),
                         static_cast<float>(kMessageY * panel.height));
    gateBackground->addChild(message);
    message->runAction(
        engine::Sequence::create({engine::Blink::create(kMessageSeconds, kMessageBlinks),
                                  engine::CallFunc::create(this, &PelkoParentalGateX::close)}));
}

void PelkoParentalGateX::removeFromParentWithAnimation(engine::Ref*) {
    if (isClosing_) return;
    isClosing_ = true;
    close();
}

void PelkoParentalGateX::close() {
    // On its way out the gate lets the scene have its touches again; the back key stays the
    // gate's until it has left, so that a press during the fly-out closes nothing beneath.
    setTouchEnabled(false);
    const double flyOutPoints = kFlyOutHeights * gateBackground->contentSize().height;
    runAction(engine::Sequence::create(
        {engine::EaseElasticOut::create(
             engine::MoveBy::create(kFlyOutSeconds, {0, static_cast<float>(flyOutPoints)}),
             kFlyOutPeriod),
         engine::CallFunc::create(this, &PelkoParentalGateX::removeFromParent)}));
    if (callbackTarget && cancelSelector) (callbackTarget->*cancelSelector)(nullptr);
}

void PelkoParentalGateX::onEnter() {
    Layer::onEnter();
    // The back key counts as Cancel (and does nothing more once the gate is closing).
    BackKeyOverlays::opened(this, [this] { removeFromParentWithAnimation(nullptr); });
    setPosition(0, winSize.height);
    runAction(engine::EaseElasticOut::create(
        engine::MoveBy::create(kDropInSeconds,
                               {0, static_cast<float>(-kDropInHeights * contentSize().height)}),
        kDropInPeriod));
}

void PelkoParentalGateX::onExit() {
    BackKeyOverlays::closed(this);
    Layer::onExit();
}

void PelkoParentalGateX::removeFromParent() {
    if (parent()) removeFromParentAndCleanup(true);
}

void PelkoParentalGateX::registerWithTouchDispatcher() {
    engine::Director::shared().touchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

bool PelkoParentalGateX::touchBegan(engine::Touch* /*touch*/) {
    return true;
}
