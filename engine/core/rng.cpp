/*
 * Produces random numbers from a single 64-bit state. Each draw goes through next_u64, which
 * advances that state, and the other methods shape its output into reals, ranges or a bell curve.
 * The same starting state and the same order of calls therefore repeat the same results.
 */
#include "engine/core/rng.hpp"

#include <chrono>
#include <cmath>
#include <random>

#include "engine/core/math.hpp"

namespace qv {

void Rng::randomize() {
    std::random_device device;
    uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
    seed ^= static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    state_ = seed;
}

uint64_t Rng::next_u64() {
    // Only the sum is stored; the scrambling below works on a copy.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::randf() {
    // 53 random bits over 2^53 - 1 reach both 0 and 1.
    return static_cast<double>(next_u64() >> 11) / static_cast<double>((1ull << 53) - 1);
}

int64_t Rng::randi_range(int64_t from, int64_t to) {
    if (from > to) std::swap(from, to);
    // Unsigned arithmetic avoids signed overflow on wide ranges. From -2 to 3 the span is 6; it
    // wraps to 0 only for the full 64-bit range, where any draw fits.
    uint64_t span = static_cast<uint64_t>(to) - static_cast<uint64_t>(from) + 1;
    if (span == 0) return static_cast<int64_t>(next_u64());
    // Rejection keeps the draw uniform.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t value = next_u64();
    while (value >= limit) value = next_u64();
    return static_cast<int64_t>(static_cast<uint64_t>(from) + value % span);
}

double Rng::randfn(double mean, double deviation) {
    // Box-Muller transform; the lower bound keeps log() away from 0, which randf() can return.
    double u1 = std::max(randf(), 1e-12);
    double u2 = randf();
    return mean + deviation * std::sqrt(-2.0 * std::log(u1)) * std::cos(TAU * u2);
}

Rng& global_rng() {
    static Rng rng = [] {
        Rng r;
        r.randomize();
        return r;
    }();
    return rng;
}

}  // namespace qv
