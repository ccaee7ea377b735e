/*
 * Ties a marking's colour and lifetime to one enemy through signals, with a weak reference so that
 * a missing enemy just means the base colour.
 */
#include "effects/warning_effect.hpp"

#include "entities/enemies/enemy.hpp"
#include "services/event_bus.hpp"
#include "services/services.hpp"

namespace qv {

WarningEffect::WarningEffect(Enemy* enemy) : _enemy(enemy) {}

void WarningEffect::ready() {
    BaseFadeEffect::ready();
    event_bus().enemy_death.connect(this, &WarningEffect::_on_enemy_death);
    if (Enemy* owner = _enemy.get()) owner->spectral_changed.connect(this, &WarningEffect::_on_enemy_spectral_changed);
}

bool WarningEffect::is_enemy_spectral() const {
    const Enemy* owner = _enemy.get();
    return owner && owner->is_spectral;
}

Color WarningEffect::warning_color(float alpha, float spectral_alpha) const {
    return is_enemy_spectral() ? SPECTRAL_COLOR.with_alpha(spectral_alpha) : BASE_COLOR.with_alpha(alpha);
}

void WarningEffect::_on_enemy_spectral_changed(bool) { queue_redraw(); }

void WarningEffect::_on_enemy_death(Vec2, Enemy& dead) {
    // The bus reports other enemies' deaths too, hence the comparison; without an owner the
    // pointer is null and matches none.
    if (_enemy.get() == &dead) queue_free();
}

}  // namespace qv
