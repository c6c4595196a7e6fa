// The particle description reader: the input is written as a description file and an
// emitter is made from it the way the game makes one (file lookup, picture by name or
// embedded data), then run for a few frames and drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Geometry.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"

namespace {

constexpr int kFramesRun = 10;
constexpr float kFrameSeconds = 1.0f / 30;
constexpr const char* kDescriptionFileName = "effect.plist";

std::string descriptionPath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    engine::FileSystem& files = engine::FileSystem::shared();
    files.setResourceRoot(PLUMCREST_RESOURCE_DIR);
    files.setResourceDirectory("Images");
    std::string directory = fuzz::makeWorkDirectory();
    files.setWritablePath(directory);
    descriptionPath = directory + kDescriptionFileName;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeFile(descriptionPath, data, size);
    engine::ParticleSystem* system = engine::ParticleSystem::create(descriptionPath);
    for (int frame = 0; frame < kFramesRun; ++frame) system->update(kFrameSeconds);
    engine::DrawList drawn;
    system->visit(drawn, engine::AffineTransform::identity());
    // An embedded picture is cached under the file's name; each input must decode its own.
    engine::TextureCache::shared().removeAllTextures();
    engine::AutoreleasePool::current().drain();
    return 0;
}
