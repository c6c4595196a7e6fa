/*
 * Turns the XML text of a particle effect into a ParticleDescription in two passes: the pairs of
 * the top dictionary go into a map, then a Reader converts them by name into fields. Missing keys
 * take defaults. Faults in the structure return at once, while the first faulty value is only
 * remembered and is checked after the last read. Embedded picture data is unpacked here, but no
 * texture is made from it.
 */
#include "engine/scene/ParticleDescription.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>

#include "engine/platform/EmbeddedData.h"

namespace engine {
namespace {

// The limit handed to inflateIfCompressed for an embedded picture: 16,777,216 bytes.
constexpr std::size_t kMaximumEmbeddedPictureBytes = 16 * 1024 * 1024;
// OpenGL blend factors as the files write them.
constexpr int kGlOne = 1;
constexpr int kGlSourceAlpha = 0x0302;
constexpr int kGlOneMinusSourceAlpha = 0x0303;
constexpr float kIntLimit = 2147483648.0f;  // 2^31: the first float an int cannot hold

// One value element as it was found. The kind is its tag name, which is all there is to a boolean:
// <true/> has no text.
struct Value {
    std::string kind;  // "real", "integer", "string", "true", "false", …
    std::string text;
};

// Gives typed access to the map. A missing key is no error and yields the caller's fallback; text
// that is not a number yields it too, but also records an error.
class Reader {
public:
    explicit Reader(std::map<std::string, Value> values) : values_(std::move(values)) {}

    // The kind matters only for true and false. Any other element has its text parsed, so a string
    // element holding "5" reads as 5.
    float number(const char* key, float fallback) {
        auto found = values_.find(key);
        if (found == values_.end()) return fallback;
        const Value& value = found->second;
        if (value.kind == "true") return 1;
        if (value.kind == "false") return 0;
        // std::from_chars skips no leading blanks, and the full-match test below would refuse
        // trailing ones, so both ends are trimmed first. Text of nothing but blanks becomes an
        // empty range, which from_chars reports as invalid.
        const char* begin = value.text.c_str();
        while (*begin == ' ' || *begin == '\n' || *begin == '\t' || *begin == '\r') ++begin;
        const char* end = value.text.c_str() + value.text.size();
        while (end > begin &&
               (end[-1] == ' ' || end[-1] == '\n' || end[-1] == '\t' || end[-1] == '\r')) {
            --end;
        }
        float parsed = 0;
        auto [stop, status] = std::from_chars(begin, end, parsed);
        // Success alone is not enough: "12px" parses as 12 but stops at the p. Only the first bad
        // key is kept, so later ones do not hide it.
        if (status != std::errc() || stop != end) {
            if (error_.empty()) error_ = std::string("\"") + key + "\" is not a number";
            return fallback;
        }
        return parsed;
    }
    // A count or a constant: the number truncated. One beyond an int saturates and "nan"
    // is 0, since converting either straight to int is undefined.
    int integer(const char* key, int fallback) {
        // The value passes through a float, which is exact for whole numbers up to 2^24. 12.9
        // gives 12 and -12.9 gives -12.
        float value = number(key, static_cast<float>(fallback));
        if (std::isnan(value)) return 0;
        if (value >= kIntLimit) return std::numeric_limits<int>::max();
        // -2^31 is itself a valid int, so the boundary value comes out unchanged here, whereas
        // 2^31 above must saturate.
        if (value <= -kIntLimit) return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }
    bool flag(const char* key) { return number(key, 0) != 0; }
    std::string text(const char* key) {
        auto found = values_.find(key);
        return found == values_.end() ? std::string() : found->second.text;
    }
    // Looks up four keys, for example startColorRed to startColorAlpha. Each channel falls back on
    // its own.
    Color4F color(const char* prefix, Color4F fallback) {
        std::string p = prefix;
        return {number((p + "Red").c_str(), fallback.r), number((p + "Green").c_str(), fallback.g),
                number((p + "Blue").c_str(), fallback.b),
                number((p + "Alpha").c_str(), fallback.a)};
    }
    const std::string& error() const { return error_; }
    void fail(std::string reason) {
        if (error_.empty()) error_ = std::move(reason);
    }

private:
    std::map<std::string, Value> values_;
    std::string error_;
};

ParticleParseResult failure(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

}  // namespace

ParticleParseResult parseParticleDescription(const std::string& xml) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) return failure(std::string("not XML: ") + parsed.description());
    // In pugixml, child() of a null node is again a null node, so a missing plist needs no check
    // of its own before the bare dict is tried.
    pugi::xml_node dict = document.child("plist").child("dict");
    if (!dict) dict = document.child("dict");
    if (!dict) return failure("no <dict> at the top");

    std::map<std::string, Value> values;
    // A property list pairs keys and values by position. Only direct children of the dictionary
    // are walked, so keys inside a nested dictionary are not read.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node value = key.next_sibling();
        // Two keys in a row mean that the first lacks its value; without this test the second key
        // would be stored as that value.
        if (!value || std::strcmp(value.name(), "key") == 0) {
            return failure(std::string("key \"") + key.text().get() + "\" has no value");
        }
        // A repeated key overwrites the earlier one, so the last wins.
        values[key.text().get()] = Value{value.name(), value.text().get()};
    }

    Reader in(std::move(values));
    ParticleDescription d;
    d.mode = in.number("emitterType", 0) == 1 ? ParticleDescription::EmitterMode::Radius
                                              : ParticleDescription::EmitterMode::Gravity;
    d.maxParticles = in.integer("maxParticles", 0);
    d.lifeSeconds = in.number("particleLifespan", 0);
    d.lifeVariance = in.number("particleLifespanVariance", 0);
    d.emissionRatePerSecond = in.number("emissionRate", 0);
    d.durationSeconds = in.number("duration", ParticleDescription::kForever);
    d.angleDegrees = in.number("angle", 0);
    d.angleVariance = in.number("angleVariance", 0);
    d.startSize = in.number("startParticleSize", 0);
    d.startSizeVariance = in.number("startParticleSizeVariance", 0);
    // Without this key the size stays constant, because emitParticle tests for kSameAsStart.
    d.endSize = in.number("finishParticleSize", ParticleDescription::kSameAsStart);
    d.endSizeVariance = in.number("finishParticleSizeVariance", 0);
    d.startSpinDegrees = in.number("rotationStart", 0);
    d.startSpinVariance = in.number("rotationStartVariance", 0);
    d.endSpinDegrees = in.number("rotationEnd", 0);
    d.endSpinVariance = in.number("rotationEndVariance", 0);
    d.startColor = in.color("startColor", {1, 1, 1, 1});
    d.startColorVariance = in.color("startColorVariance", {0, 0, 0, 0});
    d.endColor = in.color("finishColor", {1, 1, 1, 1});
    d.endColorVariance = in.color("finishColorVariance", {0, 0, 0, 0});
    d.sourcePosition = {in.number("sourcePositionx", 0), in.number("sourcePositiony", 0)};
    d.sourcePositionVariance = {in.number("sourcePositionVariancex", 0),
                                in.number("sourcePositionVariancey", 0)};
    d.gravity = {in.number("gravityx", 0), in.number("gravityy", 0)};
    d.speed = in.number("speed", 0);
    d.speedVariance = in.number("speedVariance", 0);
    d.radialAcceleration = in.number("radialAcceleration", 0);
    // Lookup is by exact text: the files shorten this key to "Accel" but spell out the plain
    // acceleration key.
    d.radialAccelerationVariance = in.number("radialAccelVariance", 0);
    d.tangentialAcceleration = in.number("tangentialAcceleration", 0);
    d.tangentialAccelerationVariance = in.number("tangentialAccelVariance", 0);
    d.rotationIsDirection = in.flag("rotationIsDir");
    // The files' maximum radius is where a particle starts and the minimum where it ends; nothing
    // here requires the first to be larger.
    d.startRadius = in.number("maxRadius", 0);
    d.startRadiusVariance = in.number("maxRadiusVariance", 0);
    d.endRadius = in.number("minRadius", 0);
    d.endRadiusVariance = in.number("minRadiusVariance", 0);
    d.rotatePerSecond = in.number("rotatePerSecond", 0);
    d.rotatePerSecondVariance = in.number("rotatePerSecondVariance", 0);

    int source = in.integer("blendFuncSource", kGlSourceAlpha);
    int destination = in.integer("blendFuncDestination", kGlOneMinusSourceAlpha);
    // Anything that adds onto the background (…, ONE) glows; the rest blends by alpha.
    d.blend = destination == kGlOne && (source == kGlOne || source == kGlSourceAlpha)
                  ? BlendMode::Additive
                  : BlendMode::Alpha;

    d.textureFileName = in.text("textureFileName");
    std::string embedded = in.text("textureImageData");
    if (!embedded.empty()) {
        auto packed = decodeBase64(embedded);
        auto unpacked =
            packed ? inflateIfCompressed(*packed, kMaximumEmbeddedPictureBytes) : std::nullopt;
        // Bad picture data fails the whole description, even if a file name was given as well.
        if (!unpacked) {
            in.fail("\"textureImageData\" is neither base64 nor a whole gzip stream");
        } else {
            d.embeddedPicture = std::move(*unpacked);
        }
    }

    // Comes before the range checks, so that an unreadable maxParticles, which fell back to 0, is
    // reported as not a number rather than as missing.
    if (!in.error().empty()) return failure(in.error());
    if (d.maxParticles <= 0) return failure("\"maxParticles\" is missing or not positive");
    if (d.maxParticles > ParticleDescription::kMaximumParticles) {
        return failure("\"maxParticles\" is over " +
                       std::to_string(ParticleDescription::kMaximumParticles));
    }
    if (d.lifeSeconds < 0) return failure("\"particleLifespan\" is negative");
    return {std::move(d), {}};
}

}  // namespace engine
