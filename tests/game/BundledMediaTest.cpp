// The shipped sounds, particle descriptions and fonts, read the way the game reads them: SDL
// decodes every sound, the engine's particle system loads and runs every description, the
// labels' font lookup finds every font and SDL_ttf draws with it. Guards the committed
// files against a bad regeneration.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"

namespace {

namespace fs = std::filesystem;

// Serves twice: as the rate every sound must have, and as the factor that turns a loop's length in
// seconds into its expected sample count.
constexpr int kSampleRate = 22050;
constexpr double kOpenerMaxSeconds = 0.95;  // the next prompt follows a dish opener 1.0 s later
// With four beats to a bar a loop is 16 * 4 = 64 beats, whatever its tempo.
constexpr int kBarsPerLoop = 16;
constexpr int kBeatsPerBar = 4;
// The rendered title's width is compared with this number too, so changing the size also moves
// that limit.
constexpr int kFontTestPointSize = 28;

const fs::path kResources = PLUMCREST_RESOURCE_DIR;

// Searches subfolders as well. The extension includes its dot and is matched with case, so ".wav"
// skips "A.WAV". A missing folder gives an empty list, so callers must check the count or a wrong
// path would pass unnoticed.
std::vector<fs::path> filesWithExtension(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> found;
    // The directory iterator throws on a folder that does not exist; returning early lets the test
    // fail with its own message.
    if (!fs::is_directory(folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            found.push_back(entry.path());
        }
    }
    // Directory order is unspecified, so sorting keeps the order of failures the same on every
    // machine.
    std::sort(found.begin(), found.end());
    return found;
}

struct Pcm {
    SDL_AudioSpec spec{};
    std::vector<std::int16_t> samples;
    // Counts every sample as one moment in time, which is right for mono only: 11025 samples at
    // 22050 Hz are 0.5 s.
    double seconds() const { return double(samples.size()) / spec.freq; }
};

// SDL hands back the samples in the file's own format and this reads them as 16-bit without
// converting, so the values mean something only when spec.format is 16-bit. On failure
// SDL_GetError still holds the reason for the caller to print.
std::optional<Pcm> loadWav(const fs::path& path) {
    Pcm pcm;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &pcm.spec, &buffer, &bytes)) return std::nullopt;
    pcm.samples.resize(bytes / sizeof(std::int16_t));
    // The samples are copied into the vector before SDL's buffer is freed, so a Pcm owns its data
    // and can be returned by value.
    std::memcpy(pcm.samples.data(), buffer, pcm.samples.size() * sizeof(std::int16_t));
    SDL_FreeWAV(buffer);
    return pcm;
}

TEST(BundledSounds, EverySoundIsMono16BitAt22kHzAndUnclipped) {
    const auto files = filesWithExtension(kResources / "Sounds", ".wav");
    ASSERT_FALSE(files.empty()) << "no sounds under " << kResources / "Sounds";
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        const auto pcm = loadWav(path);
        ASSERT_TRUE(pcm) << SDL_GetError();
        EXPECT_EQ(pcm->spec.freq, kSampleRate);
        EXPECT_EQ(pcm->spec.channels, 1);
        EXPECT_EQ(pcm->spec.format, AUDIO_S16LSB);
        // Must stop the test here: on an empty range minmax_element returns the end iterator,
        // which may not be read below.
        ASSERT_FALSE(pcm->samples.empty());
        const auto [low, high] = std::minmax_element(pcm->samples.begin(), pcm->samples.end());
        // A sample resting on either end of the 16-bit range counts as clipped: -32768 or 32767
        // fails, -32767 and 32766 pass.
        EXPECT_GT(*low, INT16_MIN) << "clipped: regenerate with a lower peak";
        EXPECT_LT(*high, INT16_MAX) << "clipped: regenerate with a lower peak";
    }
}

TEST(BundledSounds, DishOpenersEndBeforeTheNextPromptStarts) {
    for (const char* opener : {"Sounds/cake/lets_make_cake.wav", "Sounds/juice/lets_make_juice.wav",
                               "Sounds/noodles/lets_make_noodles.wav"}) {
        SCOPED_TRACE(opener);
        const auto pcm = loadWav(kResources / opener);
        ASSERT_TRUE(pcm) << SDL_GetError();
        // At 22050 Hz the limit of 0.95 s allows at most 20947 samples, leaving 0.05 s of silence
        // before the next prompt.
        EXPECT_LE(pcm->seconds(), kOpenerMaxSeconds) << "speak it faster in the prompt table";
    }
}

// A looping track must be whole bars long, and the step from its last sample back to its
// first must be no bigger than the steps inside it, or every repeat clicks.
TEST(BundledSounds, MusicLoopsAreWholeBarsAndJoinWithoutAJump) {
    struct Track {
        const char* path;
        double beatsPerMinute;
    };
    for (const Track& track :
         {Track{"Sounds/bgm_main_menu.wav", 120.0}, Track{"Sounds/bgm_glayplay.wav", 100.0}}) {
        SCOPED_TRACE(track.path);
        const auto pcm = loadWav(kResources / track.path);
        ASSERT_TRUE(pcm) << SDL_GetError();
        // At 120 beats a minute the 64 beats last 32 s, or 705600 samples; at 100 they last 38.4
        // s, or 846720 samples.
        const double loopSeconds = kBarsPerLoop * kBeatsPerBar * 60.0 / track.beatsPerMinute;
        // Adding 0.5 rounds to the nearest sample; plain truncation could lose one when the
        // floating-point product lands just below a whole number.
        EXPECT_EQ(pcm->samples.size(), std::size_t(loopSeconds * kSampleRate + 0.5));
        int steepestStep = 0;
        for (std::size_t i = 1; i < pcm->samples.size(); ++i) {
            // The 16-bit samples are promoted to int before subtracting, so even a full swing of
            // 65535 does not overflow.
            steepestStep = std::max(steepestStep, std::abs(pcm->samples[i] - pcm->samples[i - 1]));
        }
        EXPECT_LE(std::abs(pcm->samples.front() - pcm->samples.back()), steepestStep);
    }
}

// Loads every shipped particle description through the engine, as the scenes do, and runs
// it: each must load with its picture and send its particles the way the effect looks
// (liquids and spices fall, the end-scene stars rise, bursts and twinkles stay around the
// emitter).
class BundledParticles : public ::testing::Test {
protected:
    // The file system and the log are shared by the whole process, so the old root and directory
    // are saved first for TearDown to put back.
    void SetUp() override {
        auto& files = engine::FileSystem::shared();
        savedRoot_ = files.resourceRoot();
        savedDirectory_ = files.resourceDirectory();
        files.setResourceRoot(kResources.string());
        files.setResourceDirectory("Images");
        // The sink captures this fixture and writes to logLines, so it must be removed before the
        // fixture is destroyed.
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        engine::setLogToStandardError(false);
        parent = engine::Node::create();
        // Gives the fixture its own reference, so the node outlives a drain of the pool; TearDown
        // releases it.
        parent->retain();
    }
    void TearDown() override {
        parent->release();
        engine::setLogSink({});
        engine::setLogToStandardError(true);
        // The cache is shared as well; emptying it before the drain keeps the effects' pictures
        // from staying in it for later tests.
        engine::TextureCache::shared().removeAllTextures();
        engine::AutoreleasePool::current().drain();
        engine::FileSystem::shared().setResourceRoot(savedRoot_);
        engine::FileSystem::shared().setResourceDirectory(savedDirectory_);
    }

    engine::Node* parent = nullptr;
    std::vector<std::string> logLines;

private:
    std::string savedRoot_;
    std::string savedDirectory_;
};

enum class Drift { Down, Up, AroundTheEmitter };

struct ParticleCase {
    const char* path;  // as the scenes name it
    Drift drift;
};

constexpr double kRunSeconds = 0.5;
constexpr float kDriftPoints = 15;  // the particles' mean offset that counts as moving away

TEST_F(BundledParticles, EveryEffectLoadsWithItsPictureAndMovesAsItShould) {
    const ParticleCase cases[] = {
        {"Particles/blue_particle.plist", Drift::AroundTheEmitter},
        {"Particles/milk_particle.plist", Drift::Down},
        {"Particles/honey_particle.plist", Drift::Down},
        {"Particles/chocolteParticle.plist", Drift::Down},
        {"Particles/jug_water.plist", Drift::Down},
        {"Particles/juice_strawberry.plist", Drift::Down},
        {"Particles/pepper_particle.plist", Drift::Down},
        {"Particles/saltParticl.plist", Drift::Down},
        {"Particles/stars_upward.plist", Drift::Up},
        {"CrossPromoX/stars.plist", Drift::AroundTheEmitter},
    };
    // Counts every description under Images, subfolders included, so a new file fails here until
    // it has a row above.
    EXPECT_EQ(filesWithExtension(kResources / "Images", ".plist").size(), std::size(cases))
        << "a description without a case here: add it";
    for (const ParticleCase& effect : cases) {
        SCOPED_TRACE(effect.path);
        // Each effect is judged by its own log lines; leftovers from the one before would fail it.
        logLines.clear();
        engine::ParticleSystem* system = engine::ParticleSystem::create(effect.path);
        ASSERT_FALSE(system->isEmpty());
        ASSERT_NE(system->texture(), nullptr);
        EXPECT_FALSE(system->texture()->isEmpty()) << system->description().textureFileName;
        parent->addChild(system);
        // Steps 0.5 * 60 = 30 frames of fixed length instead of reading a clock, so the simulated
        // time does not depend on the machine's speed.
        for (int frame = 0; frame < int(kRunSeconds * 60); ++frame) system->update(1.0f / 60);
        EXPECT_GT(system->particleCount(), 0u);
        EXPECT_LE(system->particleCount(), std::size_t(system->description().maxParticles));

        engine::DrawList list;
        // The identity transform adds no offset, so the quads' positions can be compared directly
        // with distances from the origin.
        system->visit(list, engine::AffineTransform::identity());
        // The mean below divides by the number of commands, so an empty list has to stop the test.
        ASSERT_FALSE(list.commands().empty());
        engine::Point mean;
        for (const engine::DrawCommand& quad : list.commands()) {
            // The midpoint of two opposite corners is the quad's centre even when the particle is
            // rotated: (0, 0) and (4, 4) give (2, 2).
            mean = mean + (quad.corners[0].position + quad.corners[2].position) * 0.5f;
        }
        mean = mean * (1.0f / list.commands().size());
        switch (effect.drift) {
            case Drift::Down:
                // The y axis points up, so falling particles have a negative mean.
                EXPECT_LT(mean.y, -kDriftPoints);
                break;
            case Drift::Up:
                EXPECT_GT(mean.y, kDriftPoints);
                break;
            case Drift::AroundTheEmitter:
                EXPECT_LT(std::abs(mean.x), kDriftPoints);
                // Allows 60 points up or down, against 15 sideways.
                EXPECT_LT(std::abs(mean.y), 4 * kDriftPoints) << "a burst may sink a little";
                break;
        }
        // The message after << is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(logLines.empty()) << logLines.front();
        // Takes the finished effect out, so the next one has the parent to itself.
        parent->removeAllChildren();
    }
}

class BundledFonts : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        auto& files = engine::FileSystem::shared();
        savedRoot_ = files.resourceRoot();
        savedDirectory_ = files.resourceDirectory();
        // Label's lookup is given only a name, so the shared root and directory have to point at
        // the shipped resources first.
        files.setResourceRoot(kResources.string());
        files.setResourceDirectory("Images");
    }
    void TearDown() override {
        engine::FileSystem::shared().setResourceRoot(savedRoot_);
        engine::FileSystem::shared().setResourceDirectory(savedDirectory_);
        TTF_Quit();
    }

private:
    std::string savedRoot_;
    std::string savedDirectory_;
};

// Each font the labels name is found by the labels' own lookup, opens, draws the game's
// title, and carries its licence beside it.
TEST_F(BundledFonts, EveryLabelFontDrawsTextAndHasItsLicence) {
    // The names come in different shapes: two are paths with an extension, while "Arial" is a bare
    // font name that the lookup must turn into a file.
    for (const char* name : {"fonts/Roboto-Bold.ttf", "Images/CrossPromoX/Vani.ttf", "Arial"}) {
        SCOPED_TRACE(name);
        const fs::path path = engine::Label::fontFileFor(name);
        ASSERT_FALSE(path.empty()) << "not under Images/ nor the resource root";
        TTF_Font* font = TTF_OpenFont(path.c_str(), kFontTestPointSize);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Plumcrest", SDL_Color{0, 0, 0, 255});
        ASSERT_NE(text, nullptr) << TTF_GetError();
        // Nine letters should be wider than 28 pixels; a narrower surface means that glyphs are
        // missing or collapsed.
        EXPECT_GT(text->w, kFontTestPointSize);
        SDL_FreeSurface(text);
        // A font must be closed before TTF_Quit, which TearDown calls.
        TTF_CloseFont(font);
        // Works on a copy, since replace_extension changes its path in place: "Roboto-Bold.ttf"
        // becomes "Roboto-Bold.LICENSE.txt".
        auto licence = path;
        licence.replace_extension(".LICENSE.txt");
        EXPECT_TRUE(fs::is_regular_file(licence)) << "copy the package's licence beside it";
    }
}

}  // namespace
