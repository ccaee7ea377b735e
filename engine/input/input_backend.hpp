#pragma once

#include <cstdint>

namespace qv {

// What `Input` asks of the platform; the default does nothing (headless, tests).
class InputBackend {
public:
    virtual ~InputBackend() = default;
    virtual void set_pointer_visible(bool /*visible*/) {}
    // Zero magnitudes stop it; a duration of 0 or less lasts until stopped.
    virtual void vibrate_pad(int64_t /*pad_id*/, float /*weak*/, float /*strong*/, double /*seconds*/) {}
    virtual bool has_touchscreen() const { return false; }
};

}  // namespace qv
