#pragma once

#include <cstdint>
#include <functional>

namespace qv {

// The real-time clocks: milliseconds since program start (ignores pause and time scale) and
// wall-clock seconds since the epoch. Tests replace either source.
class Clock {
public:
    static uint64_t ticks_msec();
    static double unix_time();

    static void set_ticks_source(std::function<uint64_t()> source);
    static void set_unix_time_source(std::function<double()> source);
    // Back to the real clocks.
    static void reset_sources();
};

// A hand-moved clock for tests: installs itself as both sources while it lives.
class ManualClock {
public:
    explicit ManualClock(uint64_t start_msec = 0, double start_unix = 1'700'000'000.0);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advance_msec(uint64_t msec) { msec_ += msec; unix_ += static_cast<double>(msec) / 1000.0; }
    void set_msec(uint64_t msec) { msec_ = msec; }
    uint64_t msec() const { return msec_; }

private:
    uint64_t msec_;
    double unix_;
};

}  // namespace qv
