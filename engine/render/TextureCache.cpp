/*
 * Shares textures by key: load looks among the kept ones, then those uploaded ahead, then those
 * the preloader has decoded, and decodes in place only when all three miss. A preload moves
 * through requested_, preloader_ and uploadedAhead_ in turn, and enters textures_ when load is
 * asked for it. Hence preload does no decoding itself; startPreloads and then uploadPreloads must
 * follow for a picture to be on the GPU in advance. Failed loads are not remembered, so asking
 * again tries again.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ImageCodec.h"

namespace engine {
namespace {

// A folder may hold fonts, licences or particle files beside its pictures; only files
// named as pictures are decoded ahead (anything is still decoded by content when asked).
bool looksLikePicture(const std::string& path) {
    static const char* const kPictureExtensions[] = {".png", ".jpg", ".jpeg", ".tif", ".tiff"};
    // Lower case first, so that "A.PNG" matches ".png"; the lambda takes unsigned char because
    // std::tolower is undefined for negative values.
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* known : kPictureExtensions)
        if (extension == known) return true;
    return false;
}

}  // namespace

TextureCache& TextureCache::shared() {
    assert(isMainThread() &&
           "TextureCache off the main thread: its textures are Refs; decode with ImageCodec on "
           "the worker and make the texture on the main thread");
    static TextureCache cache;
    return cache;
}

std::string TextureCache::resolve(const std::string& path) {
    return FileSystem::shared().locate(path);
}

// Files are kept under their full path, so "Images/a.png" and "a.png" share one texture.
Texture* TextureCache::load(const std::string& path, Report report) {
    std::string fullPath = path.empty() ? std::string() : resolve(path);
    if (fullPath.empty()) {
        if (report == Report::LogFailure) log("Texture: picture not found: \"%s\"", path.c_str());
        // Carries the path as it was asked for, and stays out of textures_, so a file that appears
        // later is found by the next call.
        return Texture::createEmpty(path);
    }
    if (auto kept = textures_.find(fullPath); kept != textures_.end()) return kept->second.get();
    if (auto ahead = uploadedAhead_.find(fullPath); ahead != uploadedAhead_.end()) {
        Texture* texture = ahead->second.get();
        // The reference moves from one map to the other, so the texture is held throughout; the
        // entry is erased last, as erasing ends the iterator's validity.
        textures_[fullPath] = std::move(ahead->second);
        uploadedAhead_.erase(ahead);
        return texture;
    }
    std::optional<DecodeResult> preloaded = preloader_.take(fullPath);
    // A preloaded failure counts as the answer too: its error is reported below, and the file is
    // not decoded a second time in this call.
    DecodeResult decoded = preloaded ? std::move(*preloaded) : decodeImageFile(fullPath);
    if (!decoded.image) {
        if (report == Report::LogFailure)
            log("Texture: cannot decode \"%s\": %s", fullPath.c_str(), decoded.error.c_str());
        return Texture::createEmpty(path);
    }
    Texture* texture = Texture::createWithImage(std::move(*decoded.image), fullPath);
    textures_[fullPath] = texture;
    return texture;
}

void TextureCache::preload(const std::vector<std::string>& picturesOrFolders) {
    requested_.insert(requested_.end(), picturesOrFolders.begin(), picturesOrFolders.end());
}

// Judged once the frame is done: a scene that has just come in asks for the pictures of the
// next ones while the scene it replaced still holds its own, which the cache lets go at
// the end of the frame. Counted as kept then, they would be decoded in the frame that
// comes back to them.
void TextureCache::startPreloads() {
    FileSystem& files = FileSystem::shared();
    auto startUnlessKept = [this](const std::string& fullPath) {
        // Both maps are checked, since a picture already uploaded ahead needs no second decoding
        // even though nobody has taken it yet.
        if (!fullPath.empty() && !textures_.contains(fullPath) &&
            !uploadedAhead_.contains(fullPath))
            preloader_.start(fullPath);
    };
    for (const std::string& path : requested_) {
        // A path that resolves to a file is decoded whatever its extension; the extension filter
        // applies to folder contents, which nobody named one by one.
        if (std::string file = resolve(path); !file.empty()) {
            startUnlessKept(file);
            continue;
        }
        for (const std::string& file : files.filesInFolder(path))
            if (looksLikePicture(file)) startUnlessKept(file);
    }
    requested_.clear();
    preloader_.postStarted();
}

void TextureCache::uploadPreloads(FrameRenderer& renderer, std::size_t maxBytes) {
    for (auto& [fullPath, image] : preloader_.takeDecoded(maxBytes)) {
        // The RefPtr holds the texture during the upload and then passes that reference to
        // uploadedAhead_, where it waits for load or dropPreloads.
        RefPtr<Texture> texture = Texture::createWithImage(std::move(image), fullPath);
        renderer.upload(*texture);
        uploadedAhead_[fullPath] = std::move(texture);
    }
}

void TextureCache::dropPreloads() {
    // All stages are emptied, so that a picture still queued does not start after the drop;
    // textures already taken into textures_ stay.
    requested_.clear();
    uploadedAhead_.clear();
    preloader_.dropAll();
}

Texture* TextureCache::addImage(const std::string& path) {
    return load(path, Report::LogFailure);
}

Texture* TextureCache::addImageFromMemory(const std::uint8_t* bytes, std::size_t length,
                                          const std::string& key) {
    // A known key wins over the bytes: new data under the same key is ignored until the old
    // texture is removed.
    if (auto kept = textures_.find(key); kept != textures_.end()) return kept->second.get();
    DecodeResult decoded = decodeImage(bytes, length);
    if (!decoded.image) {
        log("Texture: cannot decode picture data \"%s\": %s", key.c_str(), decoded.error.c_str());
        return Texture::createEmpty(key);
    }
    // Without a source path the texture keeps its pixels after upload, as there is no file to
    // decode them from again.
    Texture* texture = Texture::createWithImage(std::move(*decoded.image));
    // An empty key is never stored, so each such call decodes anew and the cache holds no
    // reference to the result.
    if (!key.empty()) textures_[key] = texture;
    return texture;
}

bool TextureCache::canLoadImage(const std::string& path) {
    return !load(path, Report::Quiet)->isEmpty();
}

Texture* TextureCache::textureForKey(const std::string& key) const {
    auto found = textures_.find(key);
    // The key is tried as it stands first, which serves memory keys and full paths without a file
    // lookup; only a miss is resolved as a picture path.
    if (found == textures_.end() && !key.empty()) found = textures_.find(resolve(key));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    // At most one entry goes: if "a.png" is itself a memory key, that texture is removed and the
    // one kept under the file's full path stays.
    if (textures_.erase(key) == 0 && !key.empty()) textures_.erase(resolve(key));
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) {
        return entry.second->referenceCount() == 1;  // only our RefPtr holds it
    });
}

std::size_t TextureCache::pixelBytes() const {
    std::size_t bytes = 0;
    // A kept 100 × 50 RGBA picture counts 20,000 bytes while its pixels are in memory and 0 once
    // they are released.
    for (const auto& entry : textures_) bytes += entry.second->image().rgba.size();
    return bytes + preloader_.decodedBytes();
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    dropPreloads();
}

void TextureCache::reloadAllTextures() {
    for (auto& [key, texture] : textures_) {
        if (texture->sourcePath().empty()) {
            // The pixels are still in memory, so dropping the GPU copy is enough to have them
            // uploaded again.
            texture->dropGpuCopy();
            continue;
        }
        DecodeResult decoded = decodeImageFile(texture->sourcePath());
        if (decoded.image) {
            // The Texture object stays the same, so whoever holds it gets the new pixels; unlike
            // restorePixels, this accepts a changed size.
            texture->replaceImage(std::move(*decoded.image));
        } else {
            log("Texture: cannot reload \"%s\"; keeping the pixels still in memory, if any",
                texture->sourcePath().c_str());
            texture->dropGpuCopy();
        }
    }
}

}  // namespace engine
