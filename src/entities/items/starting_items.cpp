/*
 * Implements the playable characters as items whose hooks do the work. on_obtain writes lasting
 * things, such as gifts, slots and hearts, into the PlayerState record, mostly through give.
 * modify_weapon and the statistic hooks hold no state: they alter the weapon they are handed or
 * return the value so far with their own factor applied. create_starting_item is the way in from
 * an id, and create_item falls back to a plain BaseItem when it answers nullptr.
 */
#include "effects/blood_drain.hpp"
#include "entities/items/starting_items.hpp"

#include <initializer_list>
#include <utility>

#include "engine/resources/asset_registry.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "weapon/firing_configurations/firing_configurations.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile_motions/scaling_motions.hpp"

namespace qv {
namespace {

// Where a gift goes besides the item list; a full activable starts with all its charges.
enum class GiftSlot { list, activable, full_activable, single_use };

// A gift written with an id alone goes to the list and touches no slot.
struct Gift {
    int id;
    GiftSlot slot = GiftSlot::list;
};

// The gifts join the list in order, then each is counted as discovered, in the same order.
void give(PlayerState& player, std::initializer_list<Gift> gifts) {
    for (const Gift& gift : gifts) {
        // Runs for every gift whatever its slot, so a slotted item is also in the list. An id
        // given twice is added twice.
        player.add_item_id(gift.id);
        switch (gift.slot) {
            case GiftSlot::list:
                break;
            case GiftSlot::activable:
                // Only the id is written, so the record's charge count stays as it was. The slot
                // holds one id: a second activable gift in the same call would replace the first.
                player.activable_item_id = gift.id;
                break;
            case GiftSlot::full_activable:
                player.activable_item_id = gift.id;
                // Without this the item would start with whatever count the record held.
                // RerollIntoDamageItem gets 4 here and NoChaosItem gets 1.
                player.activable_item_charges = full_gift_charges(gift.id);
                break;
            case GiftSlot::single_use:
                player.single_use_item_id = gift.id;
                break;
        }
    }
    for (const Gift& gift : gifts) game().add_discovered_item(gift.id);
}

}  // namespace

// A new full_activable gift needs its own case here, otherwise it starts with 0 charges.
int full_gift_charges(int64_t id) {
    switch (id) {
        case item_id_v<RerollIntoDamageItem>:
            return 4;
        case item_id_v<NoChaosItem>:
            return 1;
        default:
            return 0;
    }
}

// Multiplies the value folded so far, so bonuses compound: 2.0 coming in leaves as 2.2.
double BaseHeroItem::get_damage_factor(double previous, Player& /*player*/) { return previous * DAMAGE_FACTOR; }

double BaseHeroItem::get_dot_damage_factor(double previous, Player& /*player*/) { return previous * DOT_DAMAGE_FACTOR; }

// The one change its own lock lets through; every later one of the room is refused.
void PyromaniacItem::modify_weapon(ModularWeapon& weapon) {
    // The emitter and the motion must both be set between the two writes of this flag. Leaving it
    // true would let later items change the weapon as well.
    weapon.disable_unmodifiable_weapon_check = true;
    weapon.set_projectile_emitter(FLAMETHROWER_EMITTER_PATH);
    weapon.add_motion(BubbleMotion::PATH);
    weapon.disable_unmodifiable_weapon_check = false;
}

// Keeps 65% of the range so far: 100 becomes 65.
double PyromaniacItem::get_range_factor(double previous, Player& /*player*/) { return previous * RANGE_FACTOR; }

// Ignores the value so far, so fire applies even when no earlier item asked for it.
bool PyromaniacItem::does_apply_fire(bool /*previous*/, Player& /*player*/) { return true; }

// Through `add_shield`, so the heart-slot limit applies.
void NoHeartItem::on_obtain(PlayerState& player) {
    // Hearts are cleared before the shields are added, so add_shield sees a record that already
    // has none.
    player.hit_points = 0;
    player.max_hit_points = 0;
    for (int i = 0; i < STARTING_SHIELDS; ++i) player.add_shield();
}

double NoHeartItem::get_damage_factor(double previous, Player& /*player*/) { return previous * DAMAGE_FACTOR; }

// Replaces the emitter's configuration only; the emitter itself stays. The three factors below
// balance it: more damage, half the fire rate and half the range.
void QuadShotItem::modify_weapon(ModularWeapon& weapon) { weapon.set_emitter_configuration(CONE_4_CONFIGURATION); }

double QuadShotItem::get_damage_factor(double previous, Player& /*player*/) { return previous * DAMAGE_FACTOR; }

double QuadShotItem::get_fire_rate_factor(double previous, Player& /*player*/) { return previous * FIRE_RATE_FACTOR; }

double QuadShotItem::get_range_factor(double previous, Player& /*player*/) { return previous * RANGE_FACTOR; }

void HackerItem::on_obtain(PlayerState& player) {
    // HackingFlipItem takes the activable slot but its charges are not set here; VirusItem only
    // joins the list.
    give(player, {{item_id_v<VirusItem>}, {item_id_v<HackingFlipItem>, GiftSlot::activable}});
}

// Divides instead of multiplying: 1.11 becomes 1.0, and 1.0 becomes about 0.90.
double HackerItem::get_damage_factor(double previous, Player& /*player*/) { return previous / DAMAGE_DIVISOR; }

double HackerItem::get_dot_damage_factor(double previous, Player& /*player*/) { return previous / DAMAGE_DIVISOR; }

void SummonerItem::on_obtain(PlayerState& player) {
    // The same gift is passed three times on purpose: the list gains three skullflame entries next
    // to the scythe, one for each companion.
    const Gift skullflame{item_id_v<SkullflameAssistItem>};
    give(player, {{item_id_v<ScytheAssistItem>}, skullflame, skullflame, skullflame});
}

double SummonerItem::get_fire_rate_factor(double previous, Player& /*player*/) { return previous * FIRE_RATE_FACTOR; }

// Refuses without looking at the record, so no state of the player lifts it while the item is
// held.
bool SummonerItem::prevents_firing(const PlayerState& /*player*/) const { return true; }

bool InfiniteBombsItem::prevents_firing(const PlayerState& /*player*/) const { return true; }

void KnightItem::on_obtain(PlayerState& player) {
    // The activable gift starts full, with 4 charges from full_gift_charges.
    give(player, {{item_id_v<FlailAssistItem>}, {item_id_v<RerollIntoDamageItem>, GiftSlot::full_activable}});
}

double KnightItem::get_damage_factor(double previous, Player& /*player*/) { return previous * DAMAGE_FACTOR; }

bool KnightItem::prevents_firing(const PlayerState& /*player*/) const { return true; }

// The single-use gift stays in the list too, as every gift does.
void TheChallengeItem::on_obtain(PlayerState& player) {
    give(player, {{item_id_v<EvadeFirstBlowItem>},
                  {item_id_v<AlterningItemsItem>},
                  {item_id_v<FakeHeartsItem>, GiftSlot::single_use}});
    // Written after the gifts, so these two values are the last word on the hearts.
    player.hit_points = HIT_POINTS;
    player.max_hit_points = HIT_POINTS;
}

double TheChallengeItem::get_fire_rate_factor(double previous, Player& /*player*/) {
    return previous * FIRE_RATE_FACTOR;
}

void CultistItem::on_obtain(PlayerState& player) {
    // Starts with the single charge that full_gift_charges gives NoChaosItem.
    give(player, {{item_id_v<NoChaosItem>, GiftSlot::full_activable}});
}

void VampireItem::on_obtain(PlayerState& player) { give(player, {{item_id_v<VampireBatAssistItem>}}); }

// The drain zone is left where the dash began.
void VampireItem::on_player_dash_begin(Player& player) {
    auto drain = make_node<BloodDrain>();
    // Set before the emit, because the move hands the node over and leaves drain empty.
    drain->player = &player;
    event_bus().emit_create_effect(std::move(drain), player.get_global_position());
}

void SkeletonItem::on_obtain(PlayerState& player) { give(player, {{item_id_v<BoneItem>}}); }

double SkeletonItem::get_fire_rate_factor(double previous, Player& /*player*/) { return previous * FIRE_RATE_FACTOR; }

void SkeletonItem::add_assist(Player& player) {
    // A player without a record gets no companions. With one, the count comes from the record and
    // not from this object, which is rebuilt in every room, so the skeletons return each time.
    if (!player.state) return;
    for (int64_t i = 0; i < player.state->nb_skeleton_assists; ++i) {
        player.add_assist(assets().instantiate_as<Node2D>(SKELETON_ASSIST_PATH));
    }
}

void BankerItem::on_obtain(PlayerState& player) {
    // Two gifts go to the list alone; CoinFlipItem also takes the activable slot, with its charges
    // left untouched.
    give(player, {{item_id_v<BounceItem>},
                  {item_id_v<OverdraftAuthorizationItem>},
                  {item_id_v<CoinFlipItem>, GiftSlot::activable}});
}

// Swaps the emitter without raising the check flag that PyromaniacItem uses.
void BankerItem::modify_weapon(ModularWeapon& weapon) { weapon.set_projectile_emitter(COIN_EMITTER_PATH); }

// A new character needs a case here. Without one its id yields a plain BaseItem, whose hooks do
// nothing.
std::unique_ptr<BaseItem> create_starting_item(int64_t id) {
    switch (id) {
        case BaseHeroItem::ID:
            return std::make_unique<BaseHeroItem>();
        case PyromaniacItem::ID:
            return std::make_unique<PyromaniacItem>();
        case NoHeartItem::ID:
            return std::make_unique<NoHeartItem>();
        case QuadShotItem::ID:
            return std::make_unique<QuadShotItem>();
        case HackerItem::ID:
            return std::make_unique<HackerItem>();
        case SummonerItem::ID:
            return std::make_unique<SummonerItem>();
        case InfiniteBombsItem::ID:
            return std::make_unique<InfiniteBombsItem>();
        case KnightItem::ID:
            return std::make_unique<KnightItem>();
        case TheChallengeItem::ID:
            return std::make_unique<TheChallengeItem>();
        case CultistItem::ID:
            return std::make_unique<CultistItem>();
        case VampireItem::ID:
            return std::make_unique<VampireItem>();
        case SkeletonItem::ID:
            return std::make_unique<SkeletonItem>();
        case BankerItem::ID:
            return std::make_unique<BankerItem>();
        default:
            return nullptr;
    }
}

}  // namespace qv
