// A picture ready to draw: its decoded RGBA pixels, its size in pixels and in points
// (pixels ÷ content scale factor), and the renderer's copy of it on the GPU, which the
// renderer makes on first draw. An empty texture (0 × 0) stands for a picture that could
// not be loaded: it draws nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/Image.h"

namespace engine {

// What a renderer keeps for a texture it has uploaded; destroyed with the texture, when
// its pixels change, or when the renderer asks for a new one.
class TextureGpuCopy {
public:
    virtual ~TextureGpuCopy() = default;
};

class Texture : public Ref {
public:
    // Takes the pixels; `sourcePath` (may be empty) is where they came from, for reloads
    // and log lines.
    static Texture* createWithImage(Image image, const std::string& sourcePath = {});
    static Texture* createEmpty(const std::string& sourcePath = {});
    bool init(Image image, const std::string& sourcePath);

    bool isEmpty() const { return image_.empty(); }
    int pixelWidth() const { return image_.width; }
    int pixelHeight() const { return image_.height; }
    // Pixel size ÷ the content scale factor at the time of asking.
    Size contentSize() const;
    const Image& image() const { return image_; }
    const std::string& sourcePath() const { return sourcePath_; }

    // New pixels (a reload): the GPU copy is dropped and made again on the next draw.
    void replaceImage(Image image);

    // For renderers only: the GPU copy made from these pixels, or null.
    TextureGpuCopy* gpuCopy() const { return gpuCopy_.get(); }
    void setGpuCopy(std::unique_ptr<TextureGpuCopy> copy) const { gpuCopy_ = std::move(copy); }
    // Makes the next draw upload the pixels again.
    void dropGpuCopy() const { gpuCopy_.reset(); }

    Texture() = default;

private:
    Image image_;
    std::string sourcePath_;
    mutable std::unique_ptr<TextureGpuCopy> gpuCopy_;
};

// What pixel sizes are divided by to give points: the director's content scale factor,
// kept here so that textures need not reach up to the director. 1 until the director sets it.
float textureContentScaleFactor();
void setTextureContentScaleFactor(float factor);

}  // namespace engine
