#pragma once

#include "engine/render/canvas_layer.hpp"
#include "engine/scene/pause_hold.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

// The villain's wanted poster, held up in front of the world until a player puts it down with
// the interaction or back action.
class WantedPoster : public CanvasLayer {
public:
    static constexpr int LAYER = 65;
    static constexpr const char* PICTURE = "wanted_poster";

    WantedPoster();

    // Sent as the paper leaves the poster.
    Signal<> closed;

    void close();
    bool is_closed() const { return closed_; }

protected:
    void ready() override;
    void input(const InputEvent& event) override;

private:
    bool closed_ = false;
    PauseHold pause_;
};

}  // namespace qv
