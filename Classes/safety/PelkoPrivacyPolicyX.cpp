// The privacy overlay's panel, notice text, link and accept button, and its drop-in and
// fly-out. Acceptance is written and flushed at once, before the panel leaves.
#include "safety/PelkoPrivacyPolicyX.h"

#include <climits>
#include <cmath>
#include <string>

#include "app/BuildSettings.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/EaseActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/director/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ScrollView.h"
#include "safety/ConsentHold.h"
#include "safety/ExitGuard.h"

namespace {

// --- Pictures and font ---------------------------------------------------------------------
constexpr const char* kPanelPicture = "PelkoParentalControls/ppx_background.png";
constexpr const char* kHeaderPicture = "PelkoParentalControls/ppx_header.png";
constexpr const char* kIconPicture = "Icon@2x.png";
constexpr const char* kAcceptPicture = "PelkoParentalControls/ppx_accept.png";
constexpr const char* kFont = "Arial";
constexpr const char* kLinkText = "Privacy Policy";

// --- Layout: W, H are the panel's size, csf the content scale factor -----------------------
constexpr float kFontPoints = 20;        // divided by csf
constexpr double kIconXFactor = 0.9;     // of the icon's width, on the header
constexpr double kLinkXFactor = 0.6;     // of the link's own width
constexpr double kLinkYFactor = 0.8;     // of the link's own height
constexpr float kAcceptLiftPoints = 10;  // above the panel's bottom edge
constexpr double kViewWidth = 0.94;      // of W
constexpr double kViewHeight = 0.4;      // of H
constexpr double kViewXFactor = 0.1;     // of the accept button's width
constexpr double kViewYFactor = 1.9;     // of the accept button's height
constexpr double kContentHeight = 0.9;   // of H
constexpr double kTextWidth = 0.9;       // of W; the text block is H tall
constexpr double kTextYInLayer = 0.4;    // of H
constexpr int kMenuZ = 1;
constexpr int kTouchPriority = INT_MIN + 1;  // one above the lowest
// The accept button lies over the main menu's more-games button: the overlay's items
// come first so a press on them is theirs.
constexpr int kMenuTouchPriority = engine::Menu::kDefaultTouchPriority - 1;
constexpr engine::Color3B kLinkColor{0, 0, 255};
constexpr engine::Color3B kTextColor{0, 0, 0};

// --- Timings -------------------------------------------------------------------------------
constexpr double kDropInSeconds = 3.0;
constexpr double kDropInPeriod = 0.5;
constexpr double kFlyOutSeconds = 1.5;
constexpr double kFlyOutPeriod = 1.5;
constexpr double kFlyOutHeights = 1.5;  // panel heights

std::string noticeText() {
    std::string text;
    text += "PRIVACY POLICY:\n";
    text +=
        "As a designer of kids games, we understand how important privacy is in this "
        "modern, digital world. ";
    text += "You can read our privacy policy here: ";
    text += BuildSettings::kPrivacyPolicyDisplayAddress;
    text += ".\n\n";
    text += "ADVERTISEMENT:\n";
    text += "This app contains advertisements which may take you outside of our app.\n\n";
    text += "NEED HELP?\n";
    text += "Contact us with any questions or comments: ";
    text += BuildSettings::kSupportEmailAddress;
    return text;
}

}  // namespace

PelkoPrivacyPolicyX* PelkoPrivacyPolicyX::create(engine::Ref* target, ObjectCallback callback) {
    PelkoPrivacyPolicyX* overlay = create();
    if (!overlay) return nullptr;
    overlay->callbackTarget_ = target;
    overlay->callback_ = callback;
    return overlay;
}

PelkoPrivacyPolicyX* PelkoPrivacyPolicyX::create() {
    return engine::createAutoreleased<PelkoPrivacyPolicyX>();
}

void PelkoPrivacyPolicyX::showPrivacyPolicy(engine::Node* parent) {
    if (!parent || engine::SettingsStore::shared().boolForKey(kAcceptedKey)) return;
    parent->addChild(create(parent, nullptr), 0);
}

bool PelkoPrivacyPolicyX::init() {
    if (!Layer::init()) return false;
    winSize = engine::Director::shared().winSize();
    setBackground();
    setPrivacyText();
    return true;
}

void PelkoPrivacyPolicyX::setBackground() {
    policyBackground = engine::Sprite::create(kPanelPicture);
    policyBackground->setPosition(winSize.width / 2, winSize.height / 2);
    addChild(policyBackground);
    const engine::Size panel = policyBackground->contentSize();

    engine::Sprite* header = engine::Sprite::create(kHeaderPicture);
    const engine::Size headerSize = header->contentSize();
    header->setPosition(panel.width / 2, panel.height - headerSize.height / 2);
    policyBackground->addChild(header);

    engine::Sprite* icon = engine::Sprite::create(kIconPicture);
    icon->setPosition(static_cast<float>(kIconXFactor * icon->contentSize().width),
                      headerSize.height / 2);
    header->addChild(icon);

    const float csf = engine::Director::shared().contentScaleFactor();
    engine::Label* linkLabel = engine::Label::create(kLinkText, kFont, kFontPoints / csf);
    linkLabel->setColor(kLinkColor);
    engine::MenuItemLabel* link = engine::MenuItemLabel::create(
        linkLabel, this, &PelkoPrivacyPolicyX::privacyPolicyLinkCallback);
    const engine::Size linkSize = link->contentSize();
    link->setPosition(static_cast<float>(kLinkXFactor * linkSize.width),
                      static_cast<float>(kLinkYFactor * linkSize.height));

    acceptButton = engine::MenuItemImage::create(kAcceptPicture, kAcceptPicture, this,
                                                 &PelkoPrivacyPolicyX::okayBtnCallback);
    acceptButton->setPosition(panel.width / 2,
                              acceptButton->contentSize().height / 2 + kAcceptLiftPoints);

    engine::Menu* menu = engine::Menu::create({acceptButton, link});
    menu->setHandlerPriority(kMenuTouchPriority);
    menu->setPosition(0, 0);
    policyBackground->addChild(menu, kMenuZ);
}

void PelkoPrivacyPolicyX::setPrivacyText() {
    const engine::Size panel = policyBackground->contentSize();
    const engine::Size accept = acceptButton->contentSize();
    const double w = panel.width;
    const double h = panel.height;

    engine::ScrollView* view = engine::ScrollView::create(
        {static_cast<float>(w * kViewWidth), static_cast<float>(h * kViewHeight)});
    view->setPosition(static_cast<float>(kViewXFactor * accept.width),
                      static_cast<float>(kViewYFactor * accept.height));
    view->updateInset();
    view->setDirection(engine::ScrollDirection::Vertical);
    view->setBounceable(true);
    view->setContentSize(
        {static_cast<float>(w * kViewWidth), static_cast<float>(h * kContentHeight)});
    policyBackground->addChild(view);

    const float csf = engine::Director::shared().contentScaleFactor();
    const float textPoints = std::trunc(kFontPoints / csf);
    engine::Label* text = engine::Label::create(
        noticeText(), kFont, textPoints, {static_cast<float>(w * kTextWidth), panel.height},
        engine::TextAlignment::Left, engine::VerticalTextAlignment::Top);
    text->setColor(kTextColor);

    const engine::Size textSize = text->contentSize();
    engine::LayerColor* holder =
        engine::LayerColor::create({255, 255, 255, 0}, textSize.width, textSize.height);
    text->setPosition(textSize.width / 2, static_cast<float>(h * kTextYInLayer));
    holder->addChild(text);
    view->addChild(holder);

    // Start at the top, where the first heading is.
    view->setContentOffset({0, view->minContainerOffset().y}, false);
}

void PelkoPrivacyPolicyX::onEnter() {
    Layer::onEnter();
    setPosition(0, winSize.height);
    runAction(engine::EaseElasticOut::create(
        engine::MoveBy::create(kDropInSeconds, {0, -contentSize().height}), kDropInPeriod));
}

// Flown out above the frame, it is out of view only on a screen that shows the frame alone;
// a window resized taller shows what lies above the frame, so it is hidden as well.
void PelkoPrivacyPolicyX::removeFromParent() {
    setVisible(false);
}

void PelkoPrivacyPolicyX::registerWithTouchDispatcher() {
    engine::Director::shared().touchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

void PelkoPrivacyPolicyX::privacyPolicyLinkCallback() {
    ExitGuard::openURL(BuildSettings::kPrivacyPolicyUrl);
}

void PelkoPrivacyPolicyX::okayBtnCallback(engine::Ref*) {
    engine::SettingsStore& settings = engine::SettingsStore::shared();
    settings.setBoolForKey(kAcceptedKey, true);
    settings.flush();
    ConsentHold::release();
    removeFromParentWithAnimation(nullptr);
}

void PelkoPrivacyPolicyX::removeFromParentWithAnimation(engine::Ref*) {
    const double flyOutPoints = kFlyOutHeights * policyBackground->contentSize().height;
    runAction(engine::Sequence::create(
        {engine::EaseElasticOut::create(
             engine::MoveBy::create(kFlyOutSeconds, {0, static_cast<float>(flyOutPoints)}),
             kFlyOutPeriod),
         engine::CallFunc::create(this, &PelkoPrivacyPolicyX::removeFromParent)}));
}
