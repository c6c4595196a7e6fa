#include "engine/platform/MemoryPolicy.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

// Smaller than any picture worth keeping apart (a 256 × 256 RGBA picture is 256 KiB) and
// larger than the engine's everyday allocations (nodes, vertices, strings).
constexpr int kLargeBlockBytes = 256 * 1024;

}  // namespace

void returnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace engine
