#pragma once

#include <string_view>

#include "engine/render/canvas_layer.hpp"
#include "engine/scene/weak_ref.hpp"
#include "services/game.hpp"

namespace qv {

class Label;

// Tells the player that progress did not reach the disk: a line of text low on the screen,
// above the game, shown at each failed save and fading a few seconds later. It runs while the
// world is paused, since a pause can follow a save at once.
class SaveFailedNotice : public CanvasLayer {
public:
    static constexpr std::string_view TEXT_KEY = "SAVE_FAILED";
    static constexpr double HOLD_SECONDS = 4.0;
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr int LAYER = 100;

    SaveFailedNotice();

    bool is_showing() const;
    // The shown line; null before the notice is placed.
    const Label* label() const { return label_.get(); }

protected:
    void ready() override;
    void process(double delta) override;

private:
    void on_save_failed(Game::SaveFailure failure);
    void update_label_();

    WeakRef<Label> label_;
    // Until the notice is gone: the hold, then the fade.
    double remaining_seconds_ = 0.0;
};

}  // namespace qv
