#pragma once

#include "effects/base_fade_effect.hpp"
#include "engine/core/color.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Enemy;

// A marking that announces where an attack lands. It belongs to an enemy (or none): it turns
// light blue while that enemy is spectral and goes at once when that enemy dies.
class WarningEffect : public BaseFadeEffect {
public:
    static constexpr Color BASE_COLOR{1.0f, 0.0f, 0.0f};
    static constexpr Color SPECTRAL_COLOR{0.5294f, 0.8078f, 0.9804f};

    Enemy* get_enemy() const { return _enemy.get(); }
    bool is_enemy_spectral() const;
    // Red, or light sky blue while the enemy is spectral, at the normal or the spectral alpha.
    Color warning_color(float alpha, float spectral_alpha) const;

protected:
    explicit WarningEffect(Enemy* enemy);

    void ready() override;
    virtual void _on_enemy_spectral_changed(bool spectral);

    WeakRef<Enemy> _enemy;

private:
    void _on_enemy_death(Vec2 position, Enemy& dead);
};

}  // namespace qv
