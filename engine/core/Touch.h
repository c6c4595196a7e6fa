// One finger on the screen: its id and its locations in GL points (origin lower-left).
// The window-space (origin top-left) location is kept too, as platform input gives it.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id);
    bool init(int id);

    int id() const { return id_; }
    // GL points: origin at the lower-left corner, as node positions are.
    Point location() const { return location_; }
    Point previousLocation() const { return previousLocation_; }
    Point startLocation() const { return startLocation_; }
    // Window points: origin at the top-left corner, y down.
    Point locationInView() const { return locationInView_; }

    // Called by the dispatcher; the first call also sets the start location.
    void setLocations(Point locationInView, Point location);

private:
    int id_ = 0;
    bool hasLocation_ = false;
    Point location_;
    Point previousLocation_;
    Point startLocation_;
    Point locationInView_;
};

using TouchSet = std::vector<Touch*>;

}  // namespace engine
