// A player's own seeded generator and the draws it makes from it: numbers in a range,
// chances, one of several, a point anywhere on the window. Nothing else may decide, so one
// seed plays one run.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/base/Geometry.h"

namespace launcher {

class SeededChoices {
public:
    SeededChoices(std::uint32_t seed, engine::Size frame) : generator_(seed), frame_(frame) {}

    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(generator_);
    }
    int uniformInt(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(generator_);
    }
    double normal(double mean, double deviation) {
        return std::normal_distribution<double>(mean, deviation)(generator_);
    }
    bool chance(double probability) { return uniform(0, 1) < probability; }
    template <typename T>
    const T& pick(const std::vector<T>& choices) {
        return choices[static_cast<std::size_t>(
            uniformInt(0, static_cast<int>(choices.size()) - 1))];
    }
    engine::Point windowPoint() {
        return {static_cast<float>(uniform(0, frame_.width)),
                static_cast<float>(uniform(0, frame_.height))};
    }
    std::mt19937& generator() { return generator_; }

private:
    std::mt19937 generator_;
    engine::Size frame_;
};

}  // namespace launcher
