// What the platform does once a file has been replaced whole (replaceFileAtomically).
// Where the folder is the device's disk nothing more is needed; where the files live in
// memory and the platform keeps a copy elsewhere (IndexedDB in a browser), this copies the
// new content there, so it survives the page. One implementation is built per platform.
#pragma once

#include <string>

namespace engine {

// Any thread. Returns at once; the copy, where there is one, happens in the background.
void afterFileReplaced(const std::string& path);

}  // namespace engine
