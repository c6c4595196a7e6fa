/*
 * Creates touches by id and tracks their movement: the first setLocations fills start, previous
 * and current location alike; later calls shift current into previous.
 */
#include "engine/core/Touch.h"

namespace engine {

Touch* Touch::create(int id) {
    return createAutoreleased<Touch>(id);
}

bool Touch::init(int id) {
    id_ = id;
    return true;
}

void Touch::setLocations(Point locationInView, Point location) {
    if (!hasLocation_) {
        startLocation_ = location;
        previousLocation_ = location;
        hasLocation_ = true;
    } else {
        previousLocation_ = location_;
    }
    location_ = location;
    locationInView_ = locationInView;
}

}  // namespace engine
