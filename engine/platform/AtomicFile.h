// Replacing a file so that a reader only ever sees the old or the new content whole: the
// bytes go to a temporary file of this writer's own beside it (same folder, so the rename
// is atomic), are synced, renamed over the path, and the folder is synced so the rename
// survives a power cut.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class ReplaceOutcome {
    Replaced,
    NotCreated,  // the temporary file could not be made (a read-only or missing folder)
    NotWritten,  // it could not be written, synced or renamed (a full disk)
};

// Writes `bytes` as the new content of `path`. The temporary file is named
// "<path>.<pid>.<n>.tmp": the writing process's id and a number counted in that process,
// so two processes (two launchers on one data folder) or two threads never share one.
// Temporary files of `path` whose process is gone are crash leftovers and are unlinked
// first; those of a live process are another writer's and are left alone. Files are
// created exclusively and never through a symbolic link (O_EXCL | O_NOFOLLOW), and an
// unlink never touches what a link points to. Writes interrupted by a signal are resumed.
// On failure `path` keeps its previous content, this writer's temporary file is gone, and
// `errorText` says why. Thread-safe.
ReplaceOutcome replaceFileAtomically(const std::string& path, std::string_view bytes,
                                     std::string& errorText);

}  // namespace engine
