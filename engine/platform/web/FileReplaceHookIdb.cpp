// In a browser the writable folder is emscripten's IDBFS: files live in memory and reach
// IndexedDB only when the page syncs. Every replaced file asks the page for a sync; the
// page runs one at a time and starts another after it when more files changed meanwhile,
// so the last write always reaches IndexedDB.
#include <emscripten.h>

#include "engine/platform/FileReplaceHook.h"

namespace engine {

void afterFileReplaced(const std::string&) {
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.plumcrestPage) Module.plumcrestPage.filesChanged();
    });
}

}  // namespace engine
