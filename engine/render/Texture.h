// A picture ready to draw: its size in pixels and in points (pixels ÷ content scale
// factor), its decoded RGBA pixels until the renderer has its copy on the GPU, and that
// copy, which the renderer makes on first draw. A texture made from a file gives its
// pixels up once uploaded and decodes the file again when they are wanted (a new GL
// context); one made from memory keeps them. An empty texture (0 × 0) stands for a
// picture that could not be loaded: it draws nothing.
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

    bool isEmpty() const { return widthPixels_ <= 0 || heightPixels_ <= 0; }
    int pixelWidth() const { return widthPixels_; }
    int pixelHeight() const { return heightPixels_; }
    // Pixel size ÷ the content scale factor at the time of asking.
    Size contentSize() const;
    // The decoded pixels; an image without pixels once they were given up after upload.
    const Image& image() const { return image_; }
    bool hasPixels() const { return !image_.rgba.empty(); }
    const std::string& sourcePath() const { return sourcePath_; }

    // For renderers: the pixels to upload, decoded from the file again when they were
    // given up. False (and a log line) when they are gone and the file no longer decodes.
    bool restorePixels() const;
    // For renderers, once uploaded: a texture that can decode its file again frees its
    // pixels; one made from memory keeps them for the next upload.
    void releasePixelsIfReloadable() const;

    // New pixels (a reload): the GPU copy is dropped and made again on the next draw.
    void replaceImage(Image image);

    // For renderers only: the GPU copy made from these pixels, or null.
    TextureGpuCopy* gpuCopy() const { return gpuCopy_.get(); }
    void setGpuCopy(std::unique_ptr<TextureGpuCopy> copy) const { gpuCopy_ = std::move(copy); }
    // Makes the next draw upload the pixels again.
    void dropGpuCopy() const { gpuCopy_.reset(); }

    Texture() = default;

private:
    mutable Image image_;  // pixels come and go with uploads; the size stays
    int widthPixels_ = 0;
    int heightPixels_ = 0;
    std::string sourcePath_;
    mutable std::unique_ptr<TextureGpuCopy> gpuCopy_;
};

// What pixel sizes are divided by to give points: the director's content scale factor,
// kept here so that textures need not reach up to the director. 1 until the director sets it.
float textureContentScaleFactor();
void setTextureContentScaleFactor(float factor);

}  // namespace engine
