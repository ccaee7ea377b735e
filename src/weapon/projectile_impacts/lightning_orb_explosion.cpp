/*
 * Gives the inherited blast electric frames and its own sound. The base constructor runs first, so
 * the frames set here replace its own. Unlike the base sound, this one doesn't ask whether the
 * weapon may damage.
 */
#include "weapon/projectile_impacts/lightning_orb_explosion.hpp"

#include "engine/audio/audio_player.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {

LightningOrbExplosion::LightningOrbExplosion() {
    set_name("LightningOrbExplosion");
    static const auto frames = sheet_frames("electric_explosion", 6, 14.0);
    set_sprite_frames(frames);
}

void LightningOrbExplosion::_play_sound() {
    ModularWeapon* owner = weapon.get();
    sounds().play_electricity(*sound_, owner ? owner->get_volume_db_adjustment() : 0.0);
}

}  // namespace qv
