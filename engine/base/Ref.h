// Intrusive reference counting for every engine and game object.
// A new Ref starts with one reference owned by its creator; autorelease() hands that
// reference to the current autorelease pool, which drops it once per frame.
// Main thread only: the counts are not atomic (test builds assert it). Other threads get
// plain values, never a Ref, and hand results back through MainThreadQueue.
#pragma once

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Drops one reference; the object deletes itself when the count reaches zero.
    void release();
    // Hands one reference to the current autorelease pool; returns this for chaining.
    Ref* autorelease();
    int referenceCount() const { return referenceCount_; }

protected:
    virtual ~Ref();

private:
    int referenceCount_ = 1;  // the creator's reference
};

// Allocates with new, runs init() and autoreleases; null (and the object freed) when
// init() fails. This is the shape of every static create() in the engine and the game.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
