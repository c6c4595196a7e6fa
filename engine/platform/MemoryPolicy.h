// How the process's allocator treats large blocks. Decoded pictures, captured frames and
// the driver's texture buffers are megabytes each, made and freed at every scene change,
// often on another thread than the one that frees them.
#pragma once

namespace engine {

// Large blocks are mapped and unmapped on their own, so a freed picture goes back to the
// system at once instead of staying in the heap of the thread that made it. Without this
// glibc raises its threshold to the size of the first large block freed, and afterwards
// keeps such blocks in per-thread heaps, where the peak never comes down. Elsewhere (the
// phone's allocator) it does nothing.
void returnLargeBlocksToTheSystem();
// Gives the pages the heaps hold free back to the system (after a scene has left, its
// pictures and nodes freed), so the process's peak is what it uses, not what it once did.
// The walk over the heaps runs on a thread of its own, not in the frame; a call while one
// is still waiting to run adds nothing.
void returnFreePagesToTheSystemSoon();

}  // namespace engine
