// The main thread: the one that runs the frame, and the only one that may touch engine
// objects (reference counts, nodes, textures, the director). It is recorded once: by the
// application and the director as they start, or else by the first check.
#pragma once

namespace engine {

// Records the calling thread as the main thread unless one is recorded already.
void recordMainThread();
// Whether the caller is the main thread (recording it first if none is yet). For asserts.
bool isMainThread();

}  // namespace engine
