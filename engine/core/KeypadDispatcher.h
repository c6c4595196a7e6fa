// The device keys a phone has: back and menu. Every registered handler receives each press,
// in the order they were registered, unless one claims it; changes made while a press is
// delivered are safe.
#pragma once

#include <vector>

namespace engine {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

class KeypadDispatcher {
public:
    // Adding a registered handler again does nothing.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;

    void dispatchBack();
    void dispatchMenu();
    // Called by a handler during a press: the handlers after it do not receive this press.
    void claimPress() { pressClaimed_ = dispatchDepth_ > 0; }

private:
    void dispatch(bool back);

    std::vector<KeypadDelegate*> delegates_;  // weak: handlers remove themselves
    int dispatchDepth_ = 0;
    bool pressClaimed_ = false;  // the press being delivered was claimed
};

}  // namespace engine
