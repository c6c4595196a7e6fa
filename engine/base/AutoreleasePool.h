// The pool that owns autoreleased references until the end of the frame.
// The director drains it once per step; tests may drain it themselves.
#pragma once

#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void add(Ref* object);
    // Releases every reference the pool holds. Objects autoreleased during the drain
    // (by destructors) are released in the same call.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
