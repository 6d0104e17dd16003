/*
 * Keeps one generator, built on first use, behind every draw and reseed, so seeding it fixes the
 * draws that follow.
 */
#include "game/puzzles/RandomSource.h"

#include <random>

namespace {

std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

} // namespace

namespace RandomSource {

int uniform(int lo, int hi) {
    // lo must not be greater than hi.
    return std::uniform_int_distribution<int>(lo, hi)(generator());
}

void seed(uint32_t value) {
    generator().seed(value);
}

void reseed() {
    generator().seed(std::random_device{}());
}

} // namespace RandomSource
