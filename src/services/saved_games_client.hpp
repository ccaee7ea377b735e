#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/lifetime.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

// A saved-games service: snapshots of bytes by name. Answers come later, as the signals below,
// from `poll` on the frame loop. This base is a platform without the service: never signed in,
// never a snapshot.
class SavedGamesClient : public Lifetime {
public:
    virtual ~SavedGamesClient() = default;

    virtual void initialise() {}
    // Answered by `sign_in_state_reported`.
    virtual void request_sign_in_state() {}
    // Answered by `snapshot_loaded`, with the bytes or nothing.
    virtual void load_snapshot(std::string_view /*name*/, bool /*create_if_missing*/) {}
    virtual void save_snapshot(std::string_view /*name*/, std::string_view /*description*/, std::string_view /*bytes*/,
                               int64_t /*played_msec*/, int64_t /*cover_image*/) {}
    // Hands out the answers that have come; once a frame.
    virtual void poll() {}

    Signal<bool> sign_in_state_reported;
    Signal<const std::optional<std::string>&> snapshot_loaded;
};

}  // namespace qv
