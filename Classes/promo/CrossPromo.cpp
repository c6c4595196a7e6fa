// Promoted-game records.
#include "promo/CrossPromo.h"

// Returns an empty record held only by the autorelease pool, so a caller that keeps it must retain
// it or put it in a container.
CrossPromo* CrossPromo::create() {
    return engine::createAutoreleased<CrossPromo>();
}

CrossPromo* CrossPromo::create(int priority, const std::string& name, const std::string& imageUrl,
                               const std::string& localImagePath, const std::string& marketUrl,
                               const std::string& gameImplementationKey,
                               const std::string& packageName) {
    CrossPromo* record = create();
    if (!record) return nullptr;
    // Fields go in through the virtual setters, and each text is wrapped in a new string that the
    // record's RefPtr then keeps alive beyond the autorelease pool.
    record->setPriority(priority);
    record->setName(engine::String::create(name));
    record->setImageUrl(engine::String::create(imageUrl));
    record->setLocalImagePath(engine::String::create(localImagePath));
    record->setMarketUrl(engine::String::create(marketUrl));
    record->setGameImplementationKey(engine::String::create(gameImplementationKey));
    record->setPackageName(engine::String::create(packageName));
    return record;
}
