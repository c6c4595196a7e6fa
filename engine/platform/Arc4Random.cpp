// arc4random over a 64-bit Mersenne Twister: a fixed, portable sequence per seed.
#include "engine/platform/Arc4Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance{std::random_device{}()};
    return instance;
}

}  // namespace

std::uint32_t arc4random() {
    return static_cast<std::uint32_t>(generator()() >> 32);
}

void seedArc4random(std::uint64_t seed) {
    generator().seed(seed);
}

}  // namespace engine
