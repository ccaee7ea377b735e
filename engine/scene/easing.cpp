/*
 * Turns linear progress into eased progress: ease() clamps t, then builds the four modes by
 * mirroring and halving the one "in" curve of each family.
 */
#include "engine/scene/easing.hpp"

#include <cmath>

#include "engine/core/math.hpp"

namespace qv {
namespace {

// 7.5625 is 2.75 squared, so neighbouring parabolas meet at 1: at t = 2 / 2.75 the second gives
// 0.25 + 0.75.
double bounce_out(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) { t -= 1.5 / 2.75; return 7.5625 * t * t + 0.75; }
    if (t < 2.5 / 2.75) { t -= 2.25 / 2.75; return 7.5625 * t * t + 0.9375; }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

// The "in" curve of each family.
double ease_in(double t, Trans trans) {
    switch (trans) {
        case Trans::linear: return t;
        case Trans::sine: return 1.0 - std::cos(t * PI / 2.0);
        case Trans::quad: return t * t;
        case Trans::cubic: return t * t * t;
        case Trans::quart: return t * t * t * t;
        case Trans::quint: return t * t * t * t * t;
        case Trans::expo: return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
        case Trans::circ: return 1.0 - std::sqrt(1.0 - t * t);
        case Trans::back: {
            constexpr double s = 1.70158;
            return t * t * ((s + 1.0) * t - s);
        }
        case Trans::elastic: {
            // The formula misses 0 slightly at t = 0, which out_in reaches at its midpoint, so the
            // ends are returned exactly.
            if (t == 0.0 || t == 1.0) return t;
            return -std::pow(2.0, 10.0 * (t - 1.0)) * std::sin((t - 1.075) * TAU / 0.3);
        }
        case Trans::bounce: return 1.0 - bounce_out(1.0 - t);
    }
    return t;
}

}  // namespace

double ease(double t, Trans trans, Ease mode) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    switch (mode) {
        case Ease::in: return ease_in(t, trans);
        case Ease::out: return 1.0 - ease_in(1.0 - t, trans);
        case Ease::in_out:
            // The second half is the first turned about the middle: quad at 0.75 gives 1 - 0.25 /
            // 2 = 0.875.
            return t < 0.5 ? ease_in(2.0 * t, trans) / 2.0 : 1.0 - ease_in(2.0 - 2.0 * t, trans) / 2.0;
        case Ease::out_in:
            return t < 0.5 ? (1.0 - ease_in(1.0 - 2.0 * t, trans)) / 2.0 : 0.5 + ease_in(2.0 * t - 1.0, trans) / 2.0;
    }
    return t;
}

}  // namespace qv
