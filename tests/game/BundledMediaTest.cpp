// The shipped sounds, particle descriptions and fonts, read the way the game's libraries read
// them: SDL decodes every sound, pugixml reads every particle description, SDL_ttf opens
// and draws with every font. Guards the committed files against a bad regeneration.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/scene/Label.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSampleRate = 22050;
constexpr double kOpenerMaxSeconds = 0.95;  // the next prompt follows a dish opener 1.0 s later
constexpr int kBarsPerLoop = 16;
constexpr int kBeatsPerBar = 4;
constexpr int kFontTestPointSize = 28;

const fs::path kResources = PLUMCREST_RESOURCE_DIR;

std::vector<fs::path> filesWithExtension(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> found;
    if (!fs::is_directory(folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

struct Pcm {
    SDL_AudioSpec spec{};
    std::vector<std::int16_t> samples;
    double seconds() const { return double(samples.size()) / spec.freq; }
};

std::optional<Pcm> loadWav(const fs::path& path) {
    Pcm pcm;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &pcm.spec, &buffer, &bytes)) return std::nullopt;
    pcm.samples.resize(bytes / sizeof(std::int16_t));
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
        ASSERT_FALSE(pcm->samples.empty());
        const auto [low, high] = std::minmax_element(pcm->samples.begin(), pcm->samples.end());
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
        const double loopSeconds = kBarsPerLoop * kBeatsPerBar * 60.0 / track.beatsPerMinute;
        EXPECT_EQ(pcm->samples.size(), std::size_t(loopSeconds * kSampleRate + 0.5));
        int steepestStep = 0;
        for (std::size_t i = 1; i < pcm->samples.size(); ++i) {
            steepestStep = std::max(steepestStep, std::abs(pcm->samples[i] - pcm->samples[i - 1]));
        }
        EXPECT_LE(std::abs(pcm->samples.front() - pcm->samples.back()), steepestStep);
    }
}

// The keys a particle reader needs; the files carry the whole set particle editors write.
const char* const kParticleKeys[] = {
    "emitterType",
    "maxParticles",
    "duration",
    "particleLifespan",
    "speed",
    "angle",
    "angleVariance",
    "gravityx",
    "gravityy",
    "startParticleSize",
    "finishParticleSize",
    "startColorRed",
    "startColorAlpha",
    "finishColorRed",
    "finishColorAlpha",
    "blendFuncSource",
    "blendFuncDestination",
    "sourcePositionVariancex",
    "maxRadius",
    "minRadius",
    "rotatePerSecond",
    "textureFileName",
};

// Reads a property list's top dictionary: key name -> the value element's text.
std::map<std::string, std::string> plistDictionary(const fs::path& path, std::string& error) {
    std::map<std::string, std::string> values;
    pugi::xml_document document;
    const auto result = document.load_file(path.c_str());
    if (!result) {
        error = result.description();
        return values;
    }
    const auto dict = document.child("plist").child("dict");
    if (!dict) error = "no <plist><dict>";
    for (auto key = dict.child("key"); key; key = key.next_sibling("key")) {
        values[key.text().get()] = key.next_sibling().text().get();
    }
    return values;
}

// Where the resource lookup finds a relative path: under Images/ first, then the root.
fs::path resourcePath(const std::string& relativePath) {
    for (const auto& candidate :
         {kResources / "Images" / relativePath, kResources / relativePath}) {
        if (fs::is_regular_file(candidate)) return candidate;
    }
    return {};
}

TEST(BundledParticles, EveryDescriptionHasTheEditorKeysAndAnExistingTexture) {
    const auto files = filesWithExtension(kResources / "Images", ".plist");
    ASSERT_FALSE(files.empty()) << "no particle descriptions under " << kResources / "Images";
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        std::string error;
        const auto values = plistDictionary(path, error);
        ASSERT_TRUE(error.empty()) << error;
        for (const char* key : kParticleKeys) {
            EXPECT_TRUE(values.count(key)) << "missing key " << key;
        }
        const auto texture = values.find("textureFileName");
        if (texture != values.end()) {
            EXPECT_FALSE(resourcePath(texture->second).empty()) << "no texture " << texture->second;
        }
        const auto lifespan = values.find("particleLifespan");
        if (lifespan != values.end()) {
            EXPECT_GT(std::atof(lifespan->second.c_str()), 0.0);
        }
    }
}

class BundledFonts : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        auto& files = engine::FileSystem::shared();
        savedRoot_ = files.resourceRoot();
        savedDirectory_ = files.resourceDirectory();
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
    for (const char* name : {"fonts/Roboto-Bold.ttf", "Images/CrossPromoX/Vani.ttf", "Arial"}) {
        SCOPED_TRACE(name);
        const fs::path path = engine::Label::fontFileFor(name);
        ASSERT_FALSE(path.empty()) << "not under Images/ nor the resource root";
        TTF_Font* font = TTF_OpenFont(path.c_str(), kFontTestPointSize);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Plumcrest", SDL_Color{0, 0, 0, 255});
        ASSERT_NE(text, nullptr) << TTF_GetError();
        EXPECT_GT(text->w, kFontTestPointSize);
        SDL_FreeSurface(text);
        TTF_CloseFont(font);
        auto licence = path;
        licence.replace_extension(".LICENSE.txt");
        EXPECT_TRUE(fs::is_regular_file(licence)) << "copy the package's licence beside it";
    }
}

}  // namespace
