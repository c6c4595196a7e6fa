// Replacing a file so that a reader only ever sees the old or the new content whole: the
// bytes go to "<path>.tmp" beside it (same folder, so the rename is atomic), are synced,
// renamed over the path, and the folder is synced so the rename survives a power cut.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class ReplaceOutcome {
    Replaced,
    NotCreated,  // the temporary file could not be made (a read-only or missing folder)
    NotWritten,  // it could not be written, synced or renamed (a full disk)
};

// Writes `bytes` as the new content of `path`. The temporary file is created exclusively
// and never through a symbolic link (O_EXCL | O_NOFOLLOW): a leftover entry at its name,
// even a planted link, is unlinked (which never touches what a link points to) and the
// creation tried once more. Writes interrupted by a signal are resumed. On failure `path`
// keeps its previous content, the temporary file is gone, and `errorText` says why.
// Thread-safe: writers of the same path within the process take turns.
ReplaceOutcome replaceFileAtomically(const std::string& path, std::string_view bytes,
                                     std::string& errorText);

}  // namespace engine
