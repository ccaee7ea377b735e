/*
 * Holds a second weapon that fires one ring of shots on entry and passes its hits back to the
 * weapon that caused the burst. The maker must give the inner weapon its emitter, motions and
 * impacts before the node is placed, because ready() shoots at once. When the source weapon is
 * gone, further hits are dropped.
 */
#include "weapon/projectile_impacts/fragmentation.hpp"

#include <algorithm>

#include "engine/audio/audio_player.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"
#include "weapon/firing_configurations/firing_configurations.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {

Fragmentation::Fragmentation() {
    set_name("Fragmentation");
    auto weapon = make_node<ModularWeapon>();
    weapon->set_name("FragmentationWeapon");
    weapon->set_emitter_configuration(RING_6_CONFIGURATION);
    weapon_ = add_child(std::move(weapon));
    weapon_->damaged.connect(this, &Fragmentation::_on_fragmentation_weapon_damaged);
    auto sound = make_node<AudioPlayer>();
    sound->set_name("Sound");
    sound_ = add_child(std::move(sound));
}

void Fragmentation::ready() {
    Node2D::ready();
    weapon_->shoot(0.0, {0.0f, -1.0f});
    ModularWeapon* source = source_weapon.get();
    sounds().play_basic_projectile(*sound_, source ? source->get_volume_db_adjustment() : 0.0);
    // Mines fired from a mine would stay armed for the room; there are no mines yet, so every
    // burst goes with its time.
    start(free_after_());
}

Task Fragmentation::free_after_() {
    co_await wait(LIFETIME);
    queue_free();
}

void Fragmentation::_on_fragmentation_weapon_damaged(Node2D& target, int amount) {
    ModularWeapon* source = source_weapon.get();
    if (!source) return;
    // The cast cuts off the fraction: 100 becomes 33, while 2 becomes 0 and is raised to 1.
    source->damaged.emit(target, std::max(1, static_cast<int>(amount / DAMAGE_DIVISOR)));
}

}  // namespace qv
