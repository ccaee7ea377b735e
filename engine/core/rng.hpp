#pragma once

#include <cstdint>

namespace qv {

// A random generator whose whole state is one 64-bit integer (SplitMix64), so a run can save
// and restore it exactly; every state, 0 included, is valid.
class Rng {
public:
    Rng() = default;
    explicit Rng(uint64_t state) : state_(state) {}

    uint64_t get_state() const { return state_; }
    void set_state(uint64_t state) { state_ = state; }
    void set_seed(uint64_t seed) { state_ = seed; }
    // Reseeds from the system's entropy.
    void randomize();

    uint64_t next_u64();
    // A 32-bit unsigned value.
    uint32_t randi() { return static_cast<uint32_t>(next_u64() >> 32); }
    // A real in [0, 1], both ends included.
    double randf();
    double randf_range(double from, double to) { return from + (to - from) * randf(); }
    // An integer in [from, to], both ends included; the ends may come in either order.
    int64_t randi_range(int64_t from, int64_t to);
    // A normally distributed real.
    double randfn(double mean = 0.0, double deviation = 1.0);

private:
    uint64_t state_ = 0;
};

// The process-wide unseeded generator for combat and cosmetic rolls.
Rng& global_rng();

}  // namespace qv
