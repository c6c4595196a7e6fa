/*
 * Keeps a picture's size apart from its pixels, so that the pixels can be freed after upload and
 * decoded again without the texture changing size. The size is set in replaceImage, which init
 * also goes through; restorePixels and releasePixelsIfReloadable are const and only fill or empty
 * the mutable image.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/platform/ImageCodec.h"

namespace engine {

namespace {
float contentScaleFactor = 1;  // main thread only, like every node and texture
}

float textureContentScaleFactor() {
    return contentScaleFactor;
}

void setTextureContentScaleFactor(float factor) {
    contentScaleFactor = factor;
}

Texture* Texture::createWithImage(Image image, const std::string& sourcePath) {
    return createAutoreleased<Texture>(std::move(image), sourcePath);
}

Texture* Texture::createEmpty(const std::string& sourcePath) {
    return createAutoreleased<Texture>(Image{}, sourcePath);
}

bool Texture::init(Image image, const std::string& sourcePath) {
    sourcePath_ = sourcePath;
    replaceImage(std::move(image));
    return true;
}

Size Texture::contentSize() const {
    float factor = textureContentScaleFactor();
    // 200 × 100 pixels at factor 2 measure 100 × 50 points; the factor must not be 0.
    return {static_cast<float>(widthPixels_) / factor, static_cast<float>(heightPixels_) / factor};
}

void Texture::replaceImage(Image image) {
    image_ = std::move(image);
    // Read from image_, because `image` has just been moved from.
    widthPixels_ = image_.empty() ? 0 : image_.width;
    heightPixels_ = image_.empty() ? 0 : image_.height;
    gpuCopy_.reset();
}

bool Texture::restorePixels() const {
    if (hasPixels() || isEmpty()) return hasPixels();
    DecodeResult decoded = decodeImageFile(sourcePath_);
    // A picture of another size is refused: the size already handed out would no longer fit its
    // pixels.
    if (!decoded.image || decoded.image->width != widthPixels_ ||
        decoded.image->height != heightPixels_) {
        log("Texture: cannot decode \"%s\" again: %s", sourcePath_.c_str(),
            decoded.image ? "its size has changed" : decoded.error.c_str());
        return false;
    }
    image_ = std::move(*decoded.image);
    return true;
}

void Texture::releasePixelsIfReloadable() const {
    if (sourcePath_.empty() || !hasPixels()) return;
    image_ = Image{};  // the size stays in the texture
}

}  // namespace engine
