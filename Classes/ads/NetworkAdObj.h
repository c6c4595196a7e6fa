// One ad network entry of one ad placement, as the configuration server lists it. The
// two texts are not copied: they point into the parsed answer document, which the
// configuration service keeps for the rest of the process.
#pragma once

#include "engine/base/Ref.h"

class NetworkAdObj : public engine::Ref {
public:
    // An empty record: no texts, id and priority 0.
    static NetworkAdObj* create();
    static NetworkAdObj* create(const char* adName, int adID, int adPriority, const char* adType);
    bool init() { return true; }

    virtual const char* getAdName() const { return adName_; }
    virtual void setAdName(const char* adName) { adName_ = adName; }
    virtual int getAdID() const { return adID_; }
    virtual void setAdID(int adID) { adID_ = adID; }
    virtual int getAdPriority() const { return adPriority_; }
    virtual void setAdPriority(int adPriority) { adPriority_ = adPriority; }
    virtual const char* getAdType() const { return adType_; }
    virtual void setAdType(const char* adType) { adType_ = adType; }

protected:
    ~NetworkAdObj() override = default;

private:
    const char* adName_ = nullptr;  // "adNetworkName", e.g. "ADMOB"; not owned
    int adID_ = 0;                  // index of the entry in its placement, from 0
    int adPriority_ = 0;            // "priority": lower is tried first
    const char* adType_ = nullptr;  // "adTypeTag": "Interstitial", "Banner" or "Video"; not owned
};

// The same as NetworkAdObj::create with these four arguments.
NetworkAdObj* networkAdObj(const char* adName, int adID, int adPriority, const char* adType);
