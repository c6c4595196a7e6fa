// Ad network entry records.
#include "ads/NetworkAdObj.h"

NetworkAdObj* NetworkAdObj::create() {
    return engine::createAutoreleased<NetworkAdObj>();
}

NetworkAdObj* NetworkAdObj::create(const char* adName, int adID, int adPriority,
                                   const char* adType) {
    NetworkAdObj* record = create();
    // A failed creation is passed on as null, before any setter could dereference it.
    if (!record) return nullptr;
    // The setters keep the caller's pointers, so both texts must outlive the record; a temporary
    // string's buffer would dangle.
    record->setAdName(adName);
    record->setAdID(adID);
    record->setAdPriority(adPriority);
    record->setAdType(adType);
    return record;
}

NetworkAdObj* networkAdObj(const char* adName, int adID, int adPriority, const char* adType) {
    return NetworkAdObj::create(adName, adID, adPriority, adType);
}
