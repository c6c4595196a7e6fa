// On a disk the rename and the folder's sync already made the file durable.
#include "engine/platform/FileReplaceHook.h"

namespace engine {

void afterFileReplaced(const std::string&) {}

}  // namespace engine
