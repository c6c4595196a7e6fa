// Loads pictures once and shares them: decode by content from a resource path (looked
// up under the resource directory, "Images", first, then the resource root) or from
// memory, keyed by path. A missing or undecodable picture gives one log line naming the
// path and an empty texture, never a crash. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& shared();

    // The texture of the picture at `path` (resource-relative or absolute), decoded on
    // first use and kept under the file's full path. Never null: an empty texture, not
    // kept, when it cannot be loaded.
    Texture* addImage(const std::string& path);
    // Decodes `bytes` and keeps the texture under `key` (a later call with the same key
    // returns the kept one without decoding). Never null, as addImage.
    Texture* addImageFromMemory(const std::uint8_t* bytes, std::size_t length,
                                const std::string& key);
    // Whether the picture at `path` exists and decodes; quiet, no log line. A picture that
    // loads is kept, so the addImage that usually follows does not decode again.
    bool canLoadImage(const std::string& path);

    // The kept texture for a memory key or a picture path (any spelling that resolves to
    // the same file), or null.
    Texture* textureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    // Drops every texture nobody but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // Decodes every kept texture that came from a file again (after the GPU context was
    // lost); textures from memory keep their pixels. Each is uploaded again on next draw.
    void reloadAllTextures();
    std::size_t textureCount() const { return textures_.size(); }
    // The decoded pixels the kept textures hold, in bytes (each GPU copy is as large).
    std::size_t pixelBytes() const;

private:
    enum class Report { LogFailure, Quiet };
    Texture* load(const std::string& path, Report report);
    // The full path of a picture, or empty.
    static std::string resolve(const std::string& path);

    std::map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
