#include "engine/platform/MemoryPolicy.h"

#include <atomic>
#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#include "engine/platform/WorkerPool.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

// A 128 × 128 RGBA picture: most of a scene's pictures are larger, and they are freed on
// another thread than the decoding one, where a heap would keep them; the engine's
// everyday allocations (nodes, vertices, strings) are far smaller.
constexpr int kLargeBlockBytes = 64 * 1024;

}  // namespace

void returnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void returnFreePagesToTheSystemSoon() {
#if defined(__GLIBC__)
    static std::atomic<bool> waiting{false};
    static WorkerPool trimmer(1);
    if (waiting.exchange(true)) return;
    trimmer.post([] {
        waiting = false;
        malloc_trim(0);
    });
#endif
}

}  // namespace engine
