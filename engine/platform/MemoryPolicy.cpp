#include "engine/platform/MemoryPolicy.h"

#include <atomic>
#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#include "engine/platform/WorkerPool.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

// A 64 × 64 RGBA picture: nearly every picture is larger. A picture decoded on a worker and
// freed on the main thread, if it lived in the worker's heap, would leave holes there that
// the worker's next decodes do not fill (64 KiB, a 128 × 128 picture, let the workers' heaps
// grow by 3 MB each over twenty rounds of play); the engine's everyday allocations (nodes,
// vertices, strings) are far smaller than this.
constexpr int kLargeBlockBytes = 16 * 1024;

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
