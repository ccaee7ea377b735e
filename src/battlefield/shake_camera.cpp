/*
 * Turns hits into a random shake that fades: `shake` adds trauma and `process` spends it frame by
 * frame.
 */
#include "battlefield/shake_camera.hpp"

#include <algorithm>

#include "engine/core/rng.hpp"

namespace qv {

void ShakeCamera::shake(double min_duration) {
    trauma_ = std::min(trauma_ + min_trauma, 1.0);
    if (min_duration > 0.0) remaining_min_time_ = min_duration;
}

void ShakeCamera::process(double delta) {
    if (remaining_min_time_ > 0.0) remaining_min_time_ -= delta;
    if (trauma_ <= 0.0) return;
    trauma_ = std::max(trauma_ - decay * delta, 0.0);
    if (remaining_min_time_ > 0.0 && trauma_ < min_trauma) trauma_ = min_trauma;
    // Squaring makes weak trauma shake far less: 0.28 gives 0.0784, at most 7.84 of the 100
    // sideways. The frame that reaches 0 still gets here and sets the view straight.
    const double amount = trauma_ * trauma_;
    Rng& rng = global_rng();
    set_rotation(max_roll * amount * rng.randf_range(-1.0, 1.0));
    set_offset({static_cast<float>(max_offset.x * amount * rng.randf_range(-1.0, 1.0)),
                static_cast<float>(max_offset.y * amount * rng.randf_range(-1.0, 1.0))});
}

}  // namespace qv
