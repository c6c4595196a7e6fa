// A particle emitter node built from a description file (or a description in memory):
// it emits, moves, tints, sizes and spins its particles every update, and draws each as
// a textured quad. Particles move freely in the parent's space once emitted, so a moving
// emitter leaves a trail. A missing or malformed file gives an empty emitter that draws
// nothing, with one log line. Randomness comes from a seeded generator, so a run repeats.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleDescription.h"

namespace engine {

class ParticleSystem : public Node {
public:
    static constexpr std::uint32_t kDefaultRandomSeed = 5489;

    // Never null: an empty emitter when the file cannot be used.
    static ParticleSystem* create(const std::string& descriptionPath);
    static ParticleSystem* createWithDescription(const ParticleDescription& description,
                                                 Texture* texture);
    using Node::init;
    bool init(const std::string& descriptionPath);
    bool initWithDescription(const ParticleDescription& description, Texture* texture);

    // Whether a description was loaded; an empty emitter never emits.
    bool isEmpty() const { return empty_; }
    const ParticleDescription& description() const { return description_; }

    // Seconds of emission from now on (ParticleDescription::kForever for no end).
    void setDuration(float seconds) { description_.durationSeconds = seconds; }
    float duration() const { return description_.durationSeconds; }
    // When set, the emitter leaves its parent once it has stopped and its last particle
    // has died.
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setRandomSeed(std::uint32_t seed) { random_.seed(seed); }
    void setTexture(Texture* texture) { texture_ = texture; }
    Texture* texture() const { return texture_.get(); }

    // Stops emitting; living particles finish their lives.
    void stopSystem();
    // Kills every particle and starts emitting again from time 0.
    void resetSystem();
    bool isActive() const { return active_; }
    std::size_t particleCount() const { return particles_.size(); }

    // Joins the frame updates of the director's scheduler.
    void onEnter() override;
    void update(float deltaSeconds) override;
    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

    ParticleSystem() = default;

private:
    struct Particle {
        Point position;     // node points, relative to where the emitter was at birth
        Point birthOrigin;  // the emitter's position in the parent then
        Color4F color, colorPerSecond;
        float size = 0, sizePerSecond = 0;
        float spinDegrees = 0, spinPerSecond = 0;
        float secondsToLive = 0;
        Point velocity;  // gravity mode
        float radialAcceleration = 0, tangentialAcceleration = 0;
        float angleDegrees = 0, degreesPerSecond = 0;  // radius mode
        float radius = 0, radiusPerSecond = 0;
    };

    void emitParticle();
    void advance(Particle& particle, float deltaSeconds) const;
    float spread();  // uniform in [-1, 1]
    float emissionRate() const;

    ParticleDescription description_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    std::mt19937 random_{kDefaultRandomSeed};
    float elapsedSeconds_ = 0;
    float emitDebtSeconds_ = 0;
    bool empty_ = true;
    bool active_ = false;
    bool autoRemoveOnFinish_ = false;
};

}  // namespace engine
