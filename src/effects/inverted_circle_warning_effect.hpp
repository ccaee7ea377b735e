#pragma once

#include <vector>

#include "effects/warning_effect.hpp"
#include "engine/scene/task.hpp"

namespace qv {

class Area;
class PhysicsBody;
class Player;

// A safe circle whose outside hurts: from 2 s on, every 0.45 s, every player outside it is hurt,
// except while its enemy is spectral.
class InvertedCircleWarningEffect final : public WarningEffect {
public:
    static constexpr const char* PATH = "effects/InvertedCircleWarningEffect";
    static constexpr double FIRST_BEAT_DELAY = 2.0;
    static constexpr double BEAT = 0.45;
    static constexpr float BORDER = 1200.0f;

    explicit InvertedCircleWarningEffect(Enemy* enemy = nullptr, double radius = 120.0);

    const std::vector<WeakRef<Player>>& get_safe_players() const { return _safe_players; }
    Color get_polygon_color() const { return polygon_color_; }
    void draw(Canvas& canvas) override;

protected:
    void ready() override;
    void _on_enemy_spectral_changed(bool spectral) override;

private:
    void recompute_colors_();
    Task hurt_outside_();
    void _on_body_entered(PhysicsBody& body);
    void _on_body_exited(PhysicsBody& body);

    double _radius;
    std::vector<WeakRef<Player>> _safe_players;
    Color _light_red;
    Color _very_light_red;
    Color _dark_red;
    Color polygon_color_;
    bool light_shade_ = false;
    Area* _non_damage_area = nullptr;
};

}  // namespace qv
