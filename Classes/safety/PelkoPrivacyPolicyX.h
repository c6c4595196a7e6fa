// The privacy notice panel that drops in over the main menu: a scrolling notice, a link to
// the full policy page and an accept button that remembers the acceptance in the settings.
// Once sent away it stays, out of view, a child of its parent until the parent removes it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

class PelkoPrivacyPolicyX : public engine::Layer {
public:
    // A member call-back of the target taking one object.
    using ObjectCallback = void (engine::Ref::*)(engine::Ref*);

    static constexpr const char* kAcceptedKey = "PelkoPrivacyPolicy";

    // The target and call-back are kept for the caller's sake; the overlay invokes none.
    static PelkoPrivacyPolicyX* create(engine::Ref* target, ObjectCallback callback);
    static PelkoPrivacyPolicyX* create();
    static PelkoPrivacyPolicyX* layer() { return create(); }
    // Adds an overlay to `parent` at z 0 unless the policy has been accepted.
    static void showPrivacyPolicy(engine::Node* parent);

    bool init() override;
    // Drops in from one window height above.
    void onEnter() override;
    // Stays where it is, hidden: a dismissed overlay remains its parent's child, out of view.
    void removeFromParent() override;
    void registerWithTouchDispatcher() override;

    void privacyPolicyLinkCallback();
    void okayBtnCallback(engine::Ref* sender);
    void removeFromParentWithAnimation(engine::Ref* sender);

    engine::Size winSize;
    engine::Sprite* policyBackground = nullptr;  // weak: our child; parent of the rest
    engine::MenuItem* acceptButton = nullptr;    // weak

protected:
    ~PelkoPrivacyPolicyX() override = default;

private:
    void setBackground();
    void setPrivacyText();

    engine::Ref* callbackTarget_ = nullptr;  // weak
    ObjectCallback callback_ = nullptr;
};
