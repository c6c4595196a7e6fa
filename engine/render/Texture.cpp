#include "engine/render/Texture.h"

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
    image_ = std::move(image);
    sourcePath_ = sourcePath;
    return true;
}

Size Texture::contentSize() const {
    float factor = textureContentScaleFactor();
    return {static_cast<float>(image_.width) / factor, static_cast<float>(image_.height) / factor};
}

void Texture::replaceImage(Image image) {
    image_ = std::move(image);
    gpuCopy_.reset();
}

}  // namespace engine
