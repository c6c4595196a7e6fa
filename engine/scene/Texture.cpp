/*
 * Holds an image with its source path and reports its size in points through one scale factor
 * shared by all textures.
 */
#include "engine/scene/Texture.h"

#include <cassert>

namespace engine {
namespace {
float contentScaleFactor = 1;
}

void setTextureContentScaleFactor(float factor) {
    assert(factor > 0 && "the content scale factor must be positive");
    if (factor > 0) contentScaleFactor = factor;
}

float textureContentScaleFactor() {
    return contentScaleFactor;
}

Texture* Texture::createWithImage(Image image, const std::string& sourcePath) {
    return createAutoreleased<Texture>(std::move(image), sourcePath);
}

Texture* Texture::createEmpty(const std::string& sourcePath) {
    return createAutoreleased<Texture>(Image{}, sourcePath);
}

bool Texture::init(Image image, const std::string& sourcePath) {
    image_ = std::move(image);
    sourcePath_ = sourcePath;
    return true;
}

Size Texture::contentSize() const {
    // The factor is read on each call: 200 pixels report 200 points at factor 1 and 100 at factor
    // 2.
    return {static_cast<float>(image_.width) / contentScaleFactor,
            static_cast<float>(image_.height) / contentScaleFactor};
}

void Texture::replaceImage(Image image) {
    image_ = std::move(image);
    // The copy belongs to the old pixels, so it is dropped with them.
    gpuCopy_.reset();
}

}  // namespace engine
