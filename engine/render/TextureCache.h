// Loads pictures once and shares them: decode by content from a resource path (looked
// up under the resource directory, "Images", first, then the resource root) or from
// memory, keyed by path. A missing or undecodable picture gives one log line naming the
// path and an empty texture, never a crash. Pictures a scene will need can be decoded
// ahead on worker threads (preload); a texture made from a file drops its decoded pixels
// once the renderer has uploaded them and decodes the file again when they are needed
// (a lost GL context). Main thread only: shared() asserts it in test builds.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/PicturePreloader.h"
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

    // Asks for the pictures at these paths (a folder stands for every picture in it and its
    // subfolders) to be decoded ahead on worker threads, so that the addImage that later
    // asks for one takes it decoded instead of decoding it in its frame.
    void preload(const std::vector<std::string>& picturesOrFolders);
    // Lets the workers begin the pictures asked for since the last call that are not kept
    // once the frame is done (the director calls it after drawing).
    void startPreloads();
    // Makes textures of pictures decoded ahead and has `renderer` upload them, until
    // `maxBytes` of pixels (at least one picture), so that the frame that builds their
    // scene finds them on the GPU. The director calls it between frames.
    void uploadPreloads(FrameRenderer& renderer, std::size_t maxBytes);
    // Forgets every preloaded picture nobody has asked for yet (a scene has come in that
    // did not use them); a worker skips those it has not begun.
    void dropPreloads();
    // Returns once every picture preloaded so far is decoded: a run in simulated time,
    // which passes far faster than the wall clock, waits for its workers as a device's
    // frames would give them time, so that it repeats exactly, memory included.
    void waitForPreloads() { preloader_.waitUntilDecoded(); }
    // The pictures decoded ahead (or being decoded), uploaded or not, not taken yet.
    std::size_t preloadCount() const { return preloader_.pendingCount() + uploadedAhead_.size(); }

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
    // The decoded pixels in memory, in bytes: those of kept textures not uploaded yet or
    // made from memory, and preloaded pictures not taken yet (GPU copies not counted).
    std::size_t pixelBytes() const;

private:
    enum class Report { LogFailure, Quiet };
    Texture* load(const std::string& path, Report report);
    // The full path of a picture, or empty.
    static std::string resolve(const std::string& path);

    std::map<std::string, RefPtr<Texture>> textures_;
    std::vector<std::string> requested_;                    // preloads not started yet
    std::map<std::string, RefPtr<Texture>> uploadedAhead_;  // preloads on the GPU, not taken
    PicturePreloader preloader_;
};

}  // namespace engine
