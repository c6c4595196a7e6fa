// The platform's random source for the game's random choices: one generator behind the
// name arc4random, seedable so that scripted and monkey runs repeat exactly.
#pragma once

#include <cstdint>

namespace engine {

// A uniformly distributed unsigned 32-bit number. Main thread only.
std::uint32_t arc4random();
// Restarts the sequence from the seed; without a call the sequence starts from the
// system's entropy, different on every run.
void seedArc4random(std::uint64_t seed);

}  // namespace engine
