// What a particle effect is made of, as the property-list (XML) files of common particle
// editors describe it: emitter mode (gravity or radius), rates, life, speed, angle,
// sizes, spin, colours with their variances, blend function, duration and the picture
// (a file name or embedded base64/gzip data). Units: points, seconds, degrees (0 is
// rightward, 90 upward), colours 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace engine {

struct ParticleDescription {
    static constexpr float kSameAsStart = -1;  // endSize meaning "keep the start size"
    static constexpr float kForever = -1;      // durationSeconds meaning "never stops"
    static constexpr int kMaximumParticles = 10000;

    enum class EmitterMode { Gravity, Radius };
    EmitterMode mode = EmitterMode::Gravity;

    int maxParticles = 0;
    float emissionRatePerSecond = 0;  // 0: maxParticles ÷ life
    float durationSeconds = kForever;
    float lifeSeconds = 0, lifeVariance = 0;
    float angleDegrees = 0, angleVariance = 0;
    float startSize = 0, startSizeVariance = 0;
    float endSize = kSameAsStart, endSizeVariance = 0;
    float startSpinDegrees = 0, startSpinVariance = 0;  // clockwise, as node rotation
    float endSpinDegrees = 0, endSpinVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F endColor, endColorVariance{0, 0, 0, 0};
    Point sourcePosition, sourcePositionVariance;

    // Gravity mode.
    Point gravity;  // points per second squared
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    bool rotationIsDirection = false;

    // Radius mode: particles circle the emitter while the radius goes start → end.
    float startRadius = 0, startRadiusVariance = 0;
    float endRadius = 0, endRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    BlendMode blend = BlendMode::Alpha;
    std::string textureFileName;
    std::vector<std::uint8_t> embeddedPicture;  // the picture file's bytes, unpacked
};

struct ParticleParseResult {
    std::optional<ParticleDescription> description;
    std::string error;  // why not, when `description` is empty
};

// Parses the text of a description file. Malformed XML, a root that is no dictionary, a
// key without value, a number that does not parse, or no particles at all: an error.
ParticleParseResult parseParticleDescription(const std::string& xml);

}  // namespace engine
