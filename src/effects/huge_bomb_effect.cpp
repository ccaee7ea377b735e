/*
 * Sets off a delayed blast: ready() looks for a player who holds the item, then starts an
 * animation that draws fuse and blast, and beside it blast_(), which opens the damage area. From
 * then on the area's enter signal deals the harm in that player's name, until the end of the
 * animation frees the node. Animation and coroutine do not wait for each other; BLAST_DELAY, used
 * by both, is what keeps picture and damage together.
 */
#include "effects/huge_bomb_effect.hpp"

#include <memory>

#include "battlefield/battlefield.hpp"
#include "battlefield/destroyable.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/physics/area.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/animation.hpp"
#include "engine/render/animation_player.hpp"
#include "engine/render/sprite.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"
#include "utils/collision_layers.hpp"
#include "utils/sensing_area.hpp"

namespace qv {
namespace {

// The fuse swells the bomb; the blast flashes and fades.
std::shared_ptr<Animation> make_effect_animation() {
    const double blast = HugeBombEffect::BLAST_DELAY;
    const double length = HugeBombEffect::EFFECT_LENGTH;
    auto animation = std::make_shared<Animation>(length);
    // The last two keys lie 0.01 s apart, so the bomb vanishes at once at the blast instead of
    // shrinking slowly.
    animation->add_track<Vec2>("Sprite", [](Node& node, Vec2 scale) { static_cast<Sprite&>(node).set_scale(scale); },
                               {{0.0, {0.6f, 0.6f}}, {blast, {1.3f, 1.3f}}, {blast + 0.01, {0.0f, 0.0f}}});
    animation->add_track<float>("Blast",
                                [](Node& node, float t) {
                                    // One value drives both size and alpha: t = 0.2 gives scale
                                    // 0.7 and alpha 1.0, t = 1.2 gives scale 1.7 and alpha 0. The
                                    // case for zero keeps the blast hidden during the fuse, when
                                    // 1.2 - t would show it.
                                    auto& sprite = static_cast<Sprite&>(node);
                                    sprite.set_scale({0.5f + t, 0.5f + t});
                                    sprite.set_modulate(Color::WHITE.with_alpha(t <= 0.0f ? 0.0f : 1.2f - t));
                                },
                                {{0.0, 0.0f}, {blast, 0.0f}, {blast + 0.01, 0.2f}, {length, 1.2f}});
    return animation;
}

}  // namespace

HugeBombEffect::HugeBombEffect() : StaticBody("HugeBombEffect") {
    set_collision_layer(0);
    set_collision_mask(0);
    auto sprite = make_node<Sprite>(pictures().get("huge_bomb"));
    sprite->set_name("Sprite");
    sprite_ = add_child(std::move(sprite));
    auto blast = make_node<Sprite>(pictures().get("huge_blast"));
    blast->set_name("Blast");
    blast->set_modulate(Color::WHITE.with_alpha(0.0f));
    blast_sprite_ = add_child(std::move(blast));
    // Players are not in the mask, so the blast passes them by.
    auto area = make_sensing_circle("DamageArea", RADIUS,
                                    layer_bit(CollisionLayers::ENEMIES) | layer_bit(CollisionLayers::WALLS) |
                                        layer_bit(CollisionLayers::DESTROYABLES));
    area->set_monitoring(false);
    area->set_monitorable(false);
    damage_area_ = add_child(std::move(area));
    damage_area_->body_entered.connect(this, &HugeBombEffect::_on_damage_area_body_entered);
    auto animations = make_node<AnimationPlayer>("AnimationPlayer");
    // Shared by all bombs. That works because the track functions capture nothing and get their
    // node as an argument.
    static const auto effect = make_effect_animation();
    animations->add_animation("Effect", effect);
    animation_player_ = add_child(std::move(animations));
    animation_player_->animation_finished.connect(this, &HugeBombEffect::_on_effect_finished);
}

void HugeBombEffect::ready() {
    StaticBody::ready();
    if (auto* battlefield = dynamic_cast<Battlefield*>(find_ancestor("Battlefield"))) {
        for (const WeakRef<Player>& entry : battlefield->players) {
            Player* player = entry.get();
            // The first holder in the battlefield's list gets the credit, even if several players
            // hold the item.
            if (player && player->state && player->state->has_item<HugeBombItem>()) {
                _player = player;
                break;
            }
        }
    }
    if (!_player.is_valid()) {
        queue_free();
        // Leaves before the animation and the coroutine start, so a bomb without a holder never
        // blasts.
        return;
    }
    animation_player_->play("Effect");
    start(blast_());
}

Task HugeBombEffect::blast_() {
    co_await wait(BLAST_DELAY);
    sounds().play_explosion();
    // The area stays open from 1.2 s to the end at 1.7 s, so a body that walks in during that half
    // second is hit as well.
    damage_area_->set_monitoring(true);
    damage_area_->set_monitorable(true);
}

void HugeBombEffect::_on_damage_area_body_entered(PhysicsBody& body) {
    // The holder may be gone by the end of the fuse. Enemies then take no damage, while
    // destroyables are still destroyed, with a null player.
    Player* player = _player.get();
    if (auto* enemy = dynamic_cast<Enemy*>(&body)) {
        if (player) player->hurt_enemy(BASE_DAMAGE, *enemy);
    } else if (auto* destroyable = dynamic_cast<Destroyable*>(&body)) {
        destroyable->destroy(player);
    }
}

// The name can be ignored because "Effect" is the only animation played.
void HugeBombEffect::_on_effect_finished(const std::string&) { queue_free(); }

}  // namespace qv
