#pragma once

#include <vector>

#include "engine/core/vec2.hpp"
#include "engine/scene/node2d.hpp"

namespace qv {

// The title screen's moving backdrop: a night-blue vault with a rune circle turning behind the
// game's name, pillars fading into the dark and embers rising through the glow.
class TitleBackground : public Node2D {
public:
    static constexpr int EMBER_COUNT = 70;

    TitleBackground();

    // Where the rune circle turns: behind the title.
    Vec2 circle_centre{960.0f, 250.0f};
    // A glow behind the game's name and a rule of diamonds under it.
    bool title_ornament = false;
    double get_time() const { return time_; }

    void draw(Canvas& canvas) override;

protected:
    void process(double delta) override;

private:
    struct Ember {
        Vec2 start;
        float speed;
        float sway;
        float size;
        float phase;
    };
    void draw_vault(Canvas& canvas) const;
    void draw_rune_circle(Canvas& canvas) const;
    void draw_embers(Canvas& canvas) const;
    void draw_title_ornament(Canvas& canvas) const;

    double time_ = 0.0;
    std::vector<Ember> embers_;
};

}  // namespace qv
