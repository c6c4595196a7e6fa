// Pixel checks of shots and photos against the game's own pictures and against each other.
#include "AdPictures.h"

#include <cstdint>
#include <cstdlib>

#include "LauncherProcess.h"
#include "engine/platform/ImageCodec.h"

namespace e2e {
namespace {

// Decodes PNG files and compares their pixels, to tell whether a known picture is drawn in a shot
// or whether two photos agree. The checks go through decodedPng first and fail when a file does
// not decode. The banner check works out a corner and hands over to showsPicture, which compares
// mean colours, while the poster check samples a single row. sameInBox and the poster check judge
// single pixels with near.
constexpr int kChannelTolerance = 6;
constexpr int kMeanTolerance = 8;      // per channel, for a quarter's mean colour
constexpr int kPosterRowFromTop = 57;  // percent: between the poster's icons and its badge
constexpr double kSameBoxFraction = 0.97;

const std::string kImages = std::string(PLUMCREST_RESOURCE_DIR) + "/Images/";

// Both ends of the tolerance count as near: 100 against 106 passes, 100 against 107 does not.
// Alpha is not compared.
bool near(engine::Color4B a, engine::Color4B b) {
    return std::abs(a.r - b.r) <= kChannelTolerance && std::abs(a.g - b.g) <= kChannelTolerance &&
           std::abs(a.b - b.b) <= kChannelTolerance;
}

}  // namespace

// Empty when the bytes do not decode; the decoder's error text is dropped here.
std::optional<engine::Image> decodedPng(const std::string& path) {
    const std::string bytes = readFile(path);
    return engine::decodeImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())
        .image;
}

bool showsPicture(const std::string& shotPath, const std::string& picturePath, int left, int top) {
    const auto shot = decodedPng(shotPath);
    const auto picture = decodedPng(kImages + picturePath);
    if (!shot || !picture) return false;
    // Mean colours of the picture's quarters: a picture drawn half a pixel off (positions
    // are fractions of the window) still matches, a different picture does not.
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Quarters run top left, top right, bottom left, bottom right. Halves round down, so a
        // picture 101 pixels wide is compared over columns 0 to 99.
        const int x0 = quarter % 2 * picture->width / 2;
        const int y0 = quarter / 2 * picture->height / 2;
        long drawn[3] = {}, expected[3] = {};
        for (int y = y0; y < y0 + picture->height / 2; ++y) {
            for (int x = x0; x < x0 + picture->width / 2; ++x) {
                const engine::Color4B p = picture->pixelAt(x, y);
                const engine::Color4B s = shot->pixelAt(left + x, top + y);
                expected[0] += p.r, expected[1] += p.g, expected[2] += p.b;
                drawn[0] += s.r, drawn[1] += s.g, drawn[2] += s.b;
            }
        }
        const long pixels = static_cast<long>(picture->width / 2) * (picture->height / 2);
        for (int channel = 0; channel < 3; ++channel) {
            // Sums are compared against the tolerance times the pixel count, which avoids rounding
            // a mean: in a quarter of 100 x 100 pixels a channel's sums may differ by up to 80000.
            if (std::abs(drawn[channel] - expected[channel]) > kMeanTolerance * pixels)
                return false;
        }
    }
    return true;
}

bool showsHouseBanner(const std::string& shotPath) {
    const char* banner = "PelkoHouseAds/Pelko_House_Banner_Portrait.png";
    const auto shot = decodedPng(shotPath);
    const auto picture = decodedPng(kImages + banner);
    if (!shot || !picture) return false;
    // The banner is expected unscaled and centred: 640 pixels wide in a 768 pixel shot, it starts
    // at x = 64.
    return showsPicture(shotPath, banner, (shot->width - picture->width) / 2, 0);
}

bool showsHouseInterstitial(const std::string& shotPath) {
    const auto shot = decodedPng(shotPath);
    const auto picture =
        decodedPng(kImages + "PelkoHouseAds/Pelko_House_Interstitial_Portrait.png");
    if (!shot || !picture) return false;
    const engine::Color4B backdrop = picture->pixelAt(picture->width / 2, picture->height / 2);
    int matching = 0, samples = 0;
    // Only the middle half of the row is sampled, every 8 pixels: a 768 x 1024 shot gives 48
    // samples at row 583, from x = 192.
    for (int x = shot->width / 4; x < shot->width * 3 / 4; x += 8, ++samples) {
        matching += near(shot->pixelAt(x, shot->height * kPosterRowFromTop / 100), backdrop);
    }
    // A strict majority is needed, so 24 matches of 48 are not enough and 25 are.
    return matching * 2 > samples;
}

testing::AssertionResult sameInBox(const std::string& photoPath, const std::string& referencePath,
                                   PixelBox box) {
    const auto photo = decodedPng(photoPath);
    const auto reference = decodedPng(referencePath);
    if (!photo || !reference) return testing::AssertionFailure() << "a picture does not decode";
    if (photo->width != reference->width || photo->height != reference->height) {
        return testing::AssertionFailure() << "the pictures differ in size";
    }
    int differing = 0;
    for (int y = box.top; y < box.top + box.height; ++y) {
        for (int x = box.left; x < box.left + box.width; ++x) {
            differing += !near(photo->pixelAt(x, y), reference->pixelAt(x, y));
        }
    }
    const int pixels = box.width * box.height;
    // A 100 x 100 box passes with 300 differing pixels and fails with 301.
    if (differing <= pixels * (1 - kSameBoxFraction)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << differing << " of " << pixels << " pixels differ in " << box.width << "x"
           << box.height << " at (" << box.left << ", " << box.top << ")";
}

}  // namespace e2e
