// The privacy overlay's panel, notice text, link and accept button, and its drop-in and
// fly-out. Acceptance is written and flushed at once, before the panel leaves.
#include "safety/PelkoPrivacyPolicyX.h"

#include <algorithm>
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
#include "sound/SoundManager.h"

namespace {

// --- Pictures and font ---------------------------------------------------------------------
constexpr const char* kPanelPicture = "PelkoParentalControls/ppx_background.png";
constexpr const char* kHeaderPicture = "PelkoParentalControls/ppx_header.png";
constexpr const char* kIconPicture = "Icon@2x.png";
constexpr const char* kAcceptPicture = "PelkoParentalControls/ppx_accept.png";
constexpr const char* kFont = "Arial";
constexpr const char* kLinkText = "Privacy Policy";

// --- Layout: W, H are the panel's size, csf the content scale factor -----------------------
constexpr float kFontPoints = 20;     // divided by csf
constexpr double kIconXFactor = 0.9;  // of the icon's width, on the header
// The panel's picture has an inner frame line 16 px inside its edge; the text, the link
// and the accept button keep clear of it, and the text view fills the panel between the
// header band and the accept button.
constexpr float kInnerMarginPoints = 40;  // from the panel's sides and bottom to the link and text
constexpr float kAcceptLiftPoints = 10;   // above the panel's bottom edge
constexpr float kViewAboveAcceptPoints = 14;  // the text view's gap above the accept button
constexpr float kViewBelowHeaderPoints = 16;  // and under the header band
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
    link->setPosition(kInnerMarginPoints + linkSize.width / 2,
                      kInnerMarginPoints + linkSize.height / 2);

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
    const float headerHeight = engine::Sprite::create(kHeaderPicture)->contentSize().height;
    const float viewBottom = acceptButton->position().y + acceptButton->contentSize().height / 2 +
                             kViewAboveAcceptPoints;
    const engine::Size viewSize(panel.width - 2 * kInnerMarginPoints,
                                panel.height - headerHeight - kViewBelowHeaderPoints - viewBottom);

    const float csf = engine::Director::shared().contentScaleFactor();
    const float textPoints = std::trunc(kFontPoints / csf);
    // As tall as its lines: the view scrolls over the text and no further.
    engine::Label* text =
        engine::Label::create(noticeText(), kFont, textPoints, {viewSize.width, 0},
                              engine::TextAlignment::Left, engine::VerticalTextAlignment::Top);
    text->setColor(kTextColor);
    const engine::Size textSize = text->contentSize();
    const float contentHeight = std::max(textSize.height, viewSize.height);

    engine::ScrollView* view = engine::ScrollView::create(viewSize);
    view->setPosition(kInnerMarginPoints, viewBottom);
    view->updateInset();
    view->setDirection(engine::ScrollDirection::Vertical);
    view->setBounceable(true);
    view->setContentSize({viewSize.width, contentHeight});
    policyBackground->addChild(view);

    engine::LayerColor* holder =
        engine::LayerColor::create({255, 255, 255, 0}, textSize.width, textSize.height);
    holder->setPosition(0, contentHeight - textSize.height);
    text->setPosition(textSize.width / 2, textSize.height / 2);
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
    SoundManager::sharedSoundManager()->playButtonClick();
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
