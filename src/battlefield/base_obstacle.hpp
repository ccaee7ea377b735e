#pragma once

#include "battlefield/destroyable.hpp"

namespace qv {

// An object standing in the arena that blocks movement and shots, wears down under fire and may
// leave a coin when it breaks. Bombs and dashes break it at once.
class BaseObstacle : public Destroyable {
public:
    static constexpr float RADIUS = 16.0f;
    static constexpr int COIN_ROLL_TOP = 11;

    BaseObstacle();

    // Dropped by a player's item: never gives a coin.
    bool created_by_user = false;
    int hit_points = 4;

    bool is_broken() const { return is_destroyed; }
    void damage(bool do_not_reduce_hitpoints = false);
    void destroy(Player* player, bool ignore_ready_delay = false) override;

    virtual void play_hit_sound() {}
    virtual void play_destroy_sound() {}

    void draw(Canvas& canvas) override;

protected:
    // The standing picture, centred on the obstacle's foot.
    virtual void draw_standing(Canvas& /*canvas*/) const {}
    // The pieces left on the ground.
    virtual void draw_broken(Canvas& /*canvas*/) const {}

private:
    void break_();
    double broken_time_ = -1.0;
};

}  // namespace qv
