/*
 * Loads a particle description and runs the effect as a scene node. update() emits particles from
 * saved-up time, ages and moves them, and can remove the finished node; draw() turns each particle
 * into one textured quad. The random choices are made at birth, and afterwards a particle only
 * follows its stored rates and accelerations. Positions are relative to the emitter, together with
 * where the emitter stood at birth, so that draw() can leave particles behind when it moves.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;

// A colour that is not a number (a description may say "nan") draws as 0.
float clampUnit(float value) {
    // NaN must be caught first: every comparison with it is false, so std::clamp would hand it
    // back, and toByte would then cast it to an integer, which is undefined.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

// The change per second that leads from one colour to the other: 1 to 0 over 2 seconds is -0.5.
// The caller must pass a time above zero.
Color4F perSecond(const Color4F& from, const Color4F& to, float seconds) {
    return {(to.r - from.r) / seconds, (to.g - from.g) / seconds, (to.b - from.b) / seconds,
            (to.a - from.a) / seconds};
}

// Adding 0.5 rounds to the nearest byte, since the cast truncates: 0.5 becomes 128, and 1 becomes
// 255.5 and so 255.
std::uint8_t toByte(float unit) {
    return static_cast<std::uint8_t>(clampUnit(unit) * 255 + 0.5f);
}

// The picture a description names: next to the description file first (effects keep
// their pictures beside them), then the usual picture lookup, then the embedded data.
Texture* textureOf(const ParticleDescription& description, const std::string& descriptionFile,
                   const std::string& descriptionPath) {
    TextureCache& cache = TextureCache::shared();
    const std::string& name = description.textureFileName;
    if (!name.empty()) {
        // An absolute name replaces the folder when joined with /, so it is tried as it stands.
        auto sibling = std::filesystem::path(descriptionFile).parent_path() / name;
        // With an error code, is_regular_file does not throw; a path that cannot be examined
        // counts as no file and the search goes on.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(sibling, ignored) &&
            cache.canLoadImage(sibling.string())) {
            return cache.addImage(sibling.string());
        }
        if (cache.canLoadImage(name)) return cache.addImage(name);
    }
    if (!description.embeddedPicture.empty()) {
        const auto& bytes = description.embeddedPicture;
        // Bytes in memory have no path, so the name is built from the description file's and
        // differs from one file to the next.
        return cache.addImageFromMemory(bytes.data(), bytes.size(),
                                        descriptionFile + "#textureImageData");
    }
    log("ParticleSystem: picture \"%s\" of \"%s\" not found; the particles are not drawn",
        name.c_str(), descriptionPath.c_str());
    return Texture::createEmpty(name);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& descriptionPath) {
    return createAutoreleased<ParticleSystem>(descriptionPath);
}

// Copies the description into the node. Unlike init(), this does not move the node to
// sourcePosition; placing it is up to the caller.
ParticleSystem* ParticleSystem::createWithDescription(const ParticleDescription& description,
                                                      Texture* texture) {
    auto* system = new ParticleSystem();
    system->initWithDescription(description, texture);
    system->autorelease();
    return system;
}

// Returns true on every path, so a missing or malformed file still gives a node that can be added
// to the tree.
bool ParticleSystem::init(const std::string& descriptionPath) {
    std::string file = FileSystem::shared().locate(descriptionPath);
    if (file.empty()) {
        log("ParticleSystem: description not found: \"%s\"", descriptionPath.c_str());
        return true;  // an empty emitter
    }
    auto bytes = FileSystem::shared().readFile(file);
    // A file that cannot be read becomes empty text, which the parser refuses, so it is logged as
    // malformed below.
    std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    ParticleParseResult parsed = parseParticleDescription(text);
    if (!parsed.description) {
        log("ParticleSystem: malformed description \"%s\": %s", descriptionPath.c_str(),
            parsed.error.c_str());
        return true;
    }
    initWithDescription(*parsed.description, textureOf(*parsed.description, file, descriptionPath));
    // The source position becomes the node's own position, which is why emitParticle adds only its
    // variance. A later setPosition() replaces it.
    setPosition(parsed.description->sourcePosition);
    return true;
}

bool ParticleSystem::initWithDescription(const ParticleDescription& description, Texture* texture) {
    description_ = description;
    texture_ = texture;
    // Must be cleared before resetSystem(), which derives active_ from it.
    empty_ = false;
    // A negative count would turn into a huge size, hence the maximum with 0. update() never lets
    // the pool grow past maxParticles, so this space is enough.
    particles_.reserve(static_cast<std::size_t>(std::max(0, description_.maxParticles)));
    resetSystem();
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Cleanup on removal ends a node's schedules, so updates are asked for on each entry.
    scheduleUpdate();
}

// Ends emission only; living particles play out their lives in update().
void ParticleSystem::stopSystem() {
    active_ = false;
    emitDebtSeconds_ = 0;
}

// Starts over: living particles vanish at once, and an emitter without a description stays
// inactive.
void ParticleSystem::resetSystem() {
    particles_.clear();
    active_ = !empty_;
    elapsedSeconds_ = 0;
    emitDebtSeconds_ = 0;
}

// A factor from -1 up to 1 for a variance: a life of 2 with variance 0.5 falls between 1.5 and
// 2.5. Each call draws anew, so channels and coordinates vary independently.
float ParticleSystem::spread() {
    return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random_);
}

// An explicit rate wins. Otherwise the pool is spread over one life: 100 particles living 2
// seconds give 50 per second. A rate of 0 makes update() emit nothing.
float ParticleSystem::emissionRate() const {
    if (description_.emissionRatePerSecond > 0) return description_.emissionRatePerSecond;
    if (description_.lifeSeconds > 0) return description_.maxParticles / description_.lifeSeconds;
    return 0;
}

void ParticleSystem::emitParticle() {
    const ParticleDescription& d = description_;
    Particle p;
    // A variance larger than the life could make this negative, so it stops at 0.
    p.secondsToLive = std::max(0.0f, d.lifeSeconds + d.lifeVariance * spread());
    p.position = {d.sourcePositionVariance.x * spread(), d.sourcePositionVariance.y * spread()};
    p.birthOrigin = position();

    // Lives of zero still get finite rates: the particle dies on its first update.
    float life = std::max(p.secondsToLive, 1e-6f);
    // Both ends are clamped before the rate is taken. An end value of 1.5 counts as 1, so the fade
    // lasts the whole life instead of reaching full strength early.
    Color4F start{clampUnit(d.startColor.r + d.startColorVariance.r * spread()),
                  clampUnit(d.startColor.g + d.startColorVariance.g * spread()),
                  clampUnit(d.startColor.b + d.startColorVariance.b * spread()),
                  clampUnit(d.startColor.a + d.startColorVariance.a * spread())};
    Color4F end{clampUnit(d.endColor.r + d.endColorVariance.r * spread()),
                clampUnit(d.endColor.g + d.endColorVariance.g * spread()),
                clampUnit(d.endColor.b + d.endColorVariance.b * spread()),
                clampUnit(d.endColor.a + d.endColorVariance.a * spread())};
    p.color = start;
    p.colorPerSecond = perSecond(start, end, life);

    p.size = std::max(0.0f, d.startSize + d.startSizeVariance * spread());
    // "Same as start" means this particle's own varied size, not the description's startSize, so
    // its rate comes out as 0.
    float endSize = d.endSize == ParticleDescription::kSameAsStart
                        ? p.size
                        : std::max(0.0f, d.endSize + d.endSizeVariance * spread());
    p.sizePerSecond = (endSize - p.size) / life;

    p.spinDegrees = d.startSpinDegrees + d.startSpinVariance * spread();
    float endSpin = d.endSpinDegrees + d.endSpinVariance * spread();
    p.spinPerSecond = (endSpin - p.spinDegrees) / life;

    float angle = d.angleDegrees + d.angleVariance * spread();
    if (d.mode == ParticleDescription::EmitterMode::Gravity) {
        float speed = d.speed + d.speedVariance * spread();
        float radians = angle * kDegreesToRadians;
        // Angle 90 and speed 100 give a velocity of about (0, 100), straight up.
        p.velocity = Point(std::cos(radians), std::sin(radians)) * speed;
        p.radialAcceleration = d.radialAcceleration + d.radialAccelerationVariance * spread();
        p.tangentialAcceleration =
            d.tangentialAcceleration + d.tangentialAccelerationVariance * spread();
        // Spin measures clockwise, the angle counter-clockwise: face along the motion.
        if (d.rotationIsDirection) p.spinDegrees = -angle;
    } else {
        p.angleDegrees = angle;
        p.radius = d.startRadius + d.startRadiusVariance * spread();
        float endRadius = d.endRadius + d.endRadiusVariance * spread();
        p.radiusPerSecond = (endRadius - p.radius) / life;
        p.degreesPerSecond = d.rotatePerSecond + d.rotatePerSecondVariance * spread();
        float radians = p.angleDegrees * kDegreesToRadians;
        // Replaces the position set from the source variance above; in this mode angle and radius
        // alone decide it.
        p.position = Point(std::cos(radians), std::sin(radians)) * p.radius;
    }
    particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (description_.mode == ParticleDescription::EmitterMode::Gravity) {
        Point radial;
        // Exactly at the emitter there is no outward direction, so the division by the length is
        // skipped there.
        float length = std::hypot(p.position.x, p.position.y);
        if (length > 0) radial = p.position * (1 / length);
        // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
        Point tangential(-radial.y, radial.x);
        Point acceleration = description_.gravity + radial * p.radialAcceleration +
                             tangential * p.tangentialAcceleration;
        // Velocity changes first and the new value moves the particle. From rest, an acceleration
        // of -100 over 0.1 seconds gives velocity -10 and a move of -1; the other order would give
        // no move yet.
        p.velocity = p.velocity + acceleration * dt;
        p.position = p.position + p.velocity * dt;
    } else {
        p.angleDegrees += p.degreesPerSecond * dt;
        p.radius += p.radiusPerSecond * dt;
        float radians = p.angleDegrees * kDegreesToRadians;
        p.position = Point(std::cos(radians), std::sin(radians)) * p.radius;
    }
    // Not clamped here, since toByte does that when drawing.
    p.color = {p.color.r + p.colorPerSecond.r * dt, p.color.g + p.colorPerSecond.g * dt,
               p.color.b + p.colorPerSecond.b * dt, p.color.a + p.colorPerSecond.a * dt};
    p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
    p.spinDegrees += p.spinPerSecond * dt;
}

void ParticleSystem::update(float deltaSeconds) {
    if (empty_) return;
    if (active_) {
        float rate = emissionRate();
        if (rate > 0) {
            float secondsPerParticle = 1 / rate;
            // Time not yet used up carries over to the next frame. At 50 per second each particle
            // costs 0.02 seconds, so a frame of 0.05 emits two and leaves about 0.01.
            emitDebtSeconds_ += deltaSeconds;
            while (emitDebtSeconds_ >= secondsPerParticle) {
                if (particles_.size() >= static_cast<std::size_t>(description_.maxParticles)) {
                    // Emissions due while the pool is full are dropped all at once: at a
                    // rate so high that one particle's share of a second vanishes next to
                    // the debt, subtracting it one by one would never end.
                    emitDebtSeconds_ = secondsPerParticle > 0
                                           ? std::fmod(emitDebtSeconds_, secondsPerParticle)
                                           : 0;
                    break;
                }
                emitDebtSeconds_ -= secondsPerParticle;
                emitParticle();
            }
        }
        // Checked after emission, so the frame in which the duration runs out still emits its
        // share.
        elapsedSeconds_ += deltaSeconds;
        if (description_.durationSeconds != ParticleDescription::kForever &&
            elapsedSeconds_ >= description_.durationSeconds) {
            stopSystem();
        }
    }

    // Particles born above are aged in this same pass, so one with no life is gone before it can
    // be drawn.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.secondsToLive -= deltaSeconds;
        if (p.secondsToLive <= 0) {
            p = particles_.back();  // order does not matter: particles blend alike
            particles_.pop_back();
            // The index stays put because the former last particle now sits here and has yet to be
            // updated.
            continue;
        }
        advance(p, deltaSeconds);
        ++i;
    }

    // Waits for the last particle to die, not just for emission to end. Without a parent there is
    // nothing to leave.
    if (autoRemoveOnFinish_ && !active_ && particles_.empty() && parent()) {
        // Whoever runs this update may still touch us after it returns: keep us alive
        // until the end of the frame.
        retain();
        autorelease();
        removeFromParent();
    }
}

void ParticleSystem::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    if (particles_.empty() || !texture_ || texture_->isEmpty()) return;
    const Point here = position();
    // The shift since birth is measured in the parent's space, but nodeToWorld will scale it, so
    // it is divided by the scale first. With scale 2 and a move from 100 to 140, -40 becomes -20
    // and is drawn as -40. A zero scale gives 0 instead of a division by zero.
    const float inverseScaleX = scaleX() != 0 ? 1 / scaleX() : 0;
    const float inverseScaleY = scaleY() != 0 ? 1 / scaleY() : 0;
    const float opacity = displayedOpacity() / 255.0f;
    for (const Particle& p : particles_) {
        // The particle stays where it was emitted in the parent when the emitter moves.
        Point centre(p.position.x + (p.birthOrigin.x - here.x) * inverseScaleX,
                     p.position.y + (p.birthOrigin.y - here.y) * inverseScaleY);
        float half = p.size / 2;
        float radians = -p.spinDegrees * kDegreesToRadians;  // clockwise on screen
        float c = std::cos(radians) * half;
        float s = std::sin(radians) * half;
        // The node's opacity, after any cascade from its parent, dims alpha only.
        Color4B color{toByte(p.color.r), toByte(p.color.g), toByte(p.color.b),
                      toByte(p.color.a * opacity)};
        // Rotates a corner given in units of half the size around the centre, then takes it to
        // world space.
        auto corner = [&](float x, float y, float u, float v) {
            return DrawVertex{
                nodeToWorld.apply({centre.x + x * c - y * s, centre.y + x * s + y * c}), u, v,
                color};
        };
        // Counter-clockwise from the lower left. The picture's v runs downward while y runs up, so
        // the lower corners take v = 1.
        DrawVertex corners[4] = {corner(-1, -1, 0, 1), corner(1, -1, 1, 1), corner(1, 1, 1, 0),
                                 corner(-1, 1, 0, 0)};
        list.addQuad(texture_.get(), corners, description_.blend);
    }
}

}  // namespace engine
