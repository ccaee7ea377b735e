/*
 * Answers each time query from a replaceable source if one is set, and from the system's clocks
 * otherwise.
 */
#include "engine/core/clock.hpp"

#include <chrono>

namespace qv {
namespace {

const auto PROGRAM_START = std::chrono::steady_clock::now();

// A static inside a function is built on first use, so a source can be set even during another
// file's static initialization.
std::function<uint64_t()>& ticks_source() {
    static std::function<uint64_t()> source;
    return source;
}

std::function<double()>& unix_source() {
    static std::function<double()> source;
    return source;
}

}  // namespace

uint64_t Clock::ticks_msec() {
    if (ticks_source()) return ticks_source()();
    // The steady clock does not jump when the system time is changed. The cast below drops
    // fractions: 1.9 ms counts as 1.
    auto elapsed = std::chrono::steady_clock::now() - PROGRAM_START;
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

double Clock::unix_time() {
    if (unix_source()) return unix_source()();
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

void Clock::set_ticks_source(std::function<uint64_t()> source) { ticks_source() = std::move(source); }
void Clock::set_unix_time_source(std::function<double()> source) { unix_source() = std::move(source); }
void Clock::reset_sources() {
    ticks_source() = nullptr;
    unix_source() = nullptr;
}

ManualClock::ManualClock(uint64_t start_msec, double start_unix) : msec_(start_msec), unix_(start_unix) {
    Clock::set_ticks_source([this] { return msec_; });
    Clock::set_unix_time_source([this] { return unix_; });
}

// The installed lambdas hold this, so they must be removed before the object goes.
ManualClock::~ManualClock() { Clock::reset_sources(); }

}  // namespace qv
