/*
 * Moves an object's reference count up and down and deletes the object when the last reference
 * goes, with asserts on the thread and the count.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThread.h"

namespace engine {

Ref::~Ref() {
    assert(referenceCount_ == 0 &&
           "a Ref was destroyed while others still held it: use release(), never delete");
}

void Ref::retain() {
    assert(isMainThread() &&
           "retain off the main thread: reference counts are not atomic; hand other threads "
           "plain values and post what comes back through MainThreadQueue");
    assert(referenceCount_ > 0 && "retain on a released object: it was freed already");
    ++referenceCount_;
}

void Ref::release() {
    assert(isMainThread() &&
           "release off the main thread: reference counts are not atomic; hand other threads "
           "plain values and post what comes back through MainThreadQueue");
    assert(referenceCount_ > 0 && "release on a released object: one release too many");
    // The object may be gone after this line, so nothing below it may touch a member.
    if (--referenceCount_ == 0) delete this;
}

// The count stays as it is: the caller's reference passes to the pool, so the caller must not
// release it too.
Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

}  // namespace engine
