/*
 * Checks what the starting items do to a player's record, statistics and weapon, from character
 * selection to the first room and later rebuilds. A record is prepared by adding the item's id and
 * running `on_obtain`, then handed to a run or straight to the harness, which places a player that
 * uses it. The table-driven test compares the characters with fixed values; the others look at
 * single rules such as the locked flamethrower, companions, the blood drain and shield limits.
 * Signal listeners are connected before the player is added, so that nothing sent on joining is
 * missed.
 */
#include "entities/items/starting_items.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/resources/asset_registry.hpp"
#include "entities/assists/base_follow_assist.hpp"
#include "entities/items/item_catalog.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/items.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "support/player_harness.hpp"
#include "support/test_items.hpp"
#include "weapon/firing_configurations/firing_configurations.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile_emitters/basic_emitter.hpp"
#include "weapon/projectile_motions/homing_motion.hpp"

namespace qv {
namespace {

using test::PlayerHarness;

// The item and the player each hold this number, and the build breaks if one is changed without
// the other.
static_assert(SummonerItem::NB_DAMAGE_TO_SUMMON == Player::NB_DAMAGE_TO_SUMMON, "the hit count that summons");

// What character selection does before the run starts: a fresh record, the starting item's id,
// and its `on_obtain` once.
PlayerState chosen_character(int starting_item_id) {
    // The id goes in before `on_obtain` adds the gifts, so the starting item stands first in the
    // record, as in 45, 107, 145 for the hacker. The item object is a temporary that is gone after
    // the call; what lasts is what it wrote to the record.
    PlayerState record;
    record.add_item_id(starting_item_id);
    create_item(starting_item_id)->on_obtain(record);
    return record;
}

// The run's first player, placed in the arena from the record `start_new_run` kept.
Player* place_first_player(PlayerHarness& harness) {
    // The state handle and position are set before the node joins the arena. Moving the pointer
    // into `add_child` leaves `player` empty, so the raw pointer that comes back is the one to
    // use, and the arena's player list is filled from it by hand.
    auto player = make_node<Player>();
    player->state = PlayerStateHandle::for_player_number(1);
    player->set_position({500, 400});
    Player* placed = harness.arena().add_child(std::move(player));
    harness.arena().players.emplace_back(placed);
    harness.frames(2);
    return placed;
}

// Expected values for one character. Rows are filled by position, so a new or reordered field has
// to be matched in all the rows; several neighbours share a type and a swap would still compile.
struct CharacterCase {
    int starting_item;
    Character character;
    std::string_view weapon_name;
    int64_t hit_points, max_hit_points, shields;
    // The full list in order of gain, starting item first, with repeats kept: the summoner's list
    // holds 65 three times.
    std::vector<int64_t> items;
    // An id of 0 means the slot is empty. Charges of 0 do not mean that, as the hacker holds item
    // 145 with no charge.
    int64_t activable, charges, single_use;
    double damage, dot_damage, fire_rate, range;
    bool applies_fire, can_fire;
    std::string_view emitter, configuration;
    bool bubbles;
};

// Defined ahead of the table because it copies these views while being initialised, and
// namespace-scope objects in one file are initialised in order of definition.
const std::string_view BASIC = BasicEmitter::PATH;
const std::string_view STRAIGHT = STRAIGHT_1_CONFIGURATION;

// The thirteen characters as selection hands them to `start_new_run`, in selection order.
const CharacterCase CHARACTER_CASES[] = {
    {item_id_v<BaseHeroItem>, Character::mage, "staff", 4, 4, 0, {119}, 0, 0, 0,
     1.1, 1.1, 1.0, 1.0, false, true, BASIC, STRAIGHT, false},
    {item_id_v<PyromaniacItem>, Character::pyromaniac, "flamethrower", 4, 4, 0, {120}, 0, 0, 0,
     1.0, 1.0, 1.0, 0.65, true, true, PyromaniacItem::FLAMETHROWER_EMITTER_PATH, STRAIGHT, true},
    {item_id_v<NoHeartItem>, Character::zombie, "staff", 0, 0, 2, {75}, 0, 0, 0,
     2.0, 1.0, 1.0, 1.0, false, true, BASIC, STRAIGHT, false},
    {item_id_v<QuadShotItem>, Character::cyborg, "shotgun", 4, 4, 0, {22}, 0, 0, 0,
     1.2, 1.0, 0.5, 0.5, false, true, BASIC, CONE_4_CONFIGURATION, false},
    {item_id_v<HackerItem>, Character::hacker, "staff", 4, 4, 0, {45, 107, 145}, 145, 0, 0,
     1.0 / 1.11, 1.0 / 1.11, 1.0, 1.0, false, true, BASIC, STRAIGHT, false},
    {item_id_v<SummonerItem>, Character::summoner, "staff", 4, 4, 0, {93, 62, 65, 65, 65}, 0, 0, 0,
     1.0, 1.0, 1.2, 1.0, false, false, BASIC, STRAIGHT, false},
    {item_id_v<InfiniteBombsItem>, Character::bomber, "staff", 4, 4, 0, {50}, 0, 0, 0,
     1.0, 1.0, 1.0, 1.0, false, false, BASIC, STRAIGHT, false},
    {item_id_v<KnightItem>, Character::knight, "staff", 4, 4, 0, {99, 97, 98}, 98, 4, 0,
     1.4, 1.0, 1.0, 1.0, false, false, BASIC, STRAIGHT, false},
    {item_id_v<TheChallengeItem>, Character::condamned, "spoon", 2, 2, 0, {86, 43, 78, 89}, 0, 0, 89,
     1.0, 1.0, 1.2, 1.0, false, true, BASIC, STRAIGHT, false},
    {item_id_v<CultistItem>, Character::cultist, "cultist_wand", 4, 4, 0, {104, 105}, 105, 1, 0,
     1.0, 1.0, 1.0, 1.0, false, true, BASIC, STRAIGHT, false},
    {item_id_v<VampireItem>, Character::vampire, "staff", 4, 4, 0, {111, 143}, 0, 0, 0,
     1.0, 1.0, 1.0, 1.0, false, true, BASIC, STRAIGHT, false},
    {item_id_v<SkeletonItem>, Character::skeleton, "bone", 4, 4, 0, {115, 117}, 0, 0, 0,
     1.0, 1.0, 0.5, 1.0, false, true, BASIC, STRAIGHT, false},
    {item_id_v<BankerItem>, Character::banker, "gold_pistol", 4, 4, 0, {133, 136, 144, 134}, 134, 0, 0,
     1.0, 1.0, 1.0, 1.0, false, true, BankerItem::COIN_EMITTER_PATH, STRAIGHT, false},
};

TEST(StartingItems, EachCharacterStartsTheRunWithItsRecordStatisticsAndWeapon) {
    // Fatal, since the row number also indexes the pool and a longer table would read past its
    // end.
    ASSERT_EQ(std::size(CHARACTER_CASES), Items::STARTING_ITEMS_POOL.size());
    for (size_t row = 0; row < std::size(CHARACTER_CASES); ++row) {
        const CharacterCase& c = CHARACTER_CASES[row];
        SCOPED_TRACE(std::string(get_item_class_name(c.starting_item)));
        EXPECT_EQ(Items::STARTING_ITEMS_POOL[row], c.starting_item) << "selection order";
        // A new harness for each row, so one character's run, discoveries and arena do not carry
        // over into the next.
        PlayerHarness harness;
        Game& run = harness.services().game();
        run.start_new_run({chosen_character(c.starting_item)});

        ASSERT_EQ(run.state.players.size(), 1u);
        const PlayerState& record = run.state.players[0];
        EXPECT_EQ(record.get_character(), c.character);
        EXPECT_EQ(Game::get_weapon_name(c.starting_item), c.weapon_name);
        EXPECT_EQ(record.hit_points, c.hit_points);
        EXPECT_EQ(record.max_hit_points, c.max_hit_points);
        EXPECT_EQ(record.nb_shields, c.shields);
        EXPECT_EQ(record.nb_fake_hearts, 0);
        // The zombie's row is the telling one: 0 hit points and 2 shields must still be alive.
        EXPECT_TRUE(record.is_alive()) << "shields count as life";
        EXPECT_EQ(record.item_ids(), c.items);
        EXPECT_EQ(record.activable_item_id, c.activable);
        EXPECT_EQ(record.activable_item_charges, c.charges);
        EXPECT_EQ(record.single_use_item_id, c.single_use);
        EXPECT_EQ(record.can_fire(), c.can_fire);
        // Starts at 1 to skip the starting item itself. A character without gifts, such as the
        // mage with only 119, never enters the loop.
        for (size_t i = 1; i < c.items.size(); ++i) {
            const auto& discovered = run.state.discovered_item_ids;
            EXPECT_NE(std::find(discovered.begin(), discovered.end(), c.items[i]), discovered.end())
                << "gift " << c.items[i] << " discovered";
        }
        EXPECT_EQ(run.state.initial_players.size(), 1u) << "the held reset restarts from this record";

        // Placed only after `start_new_run`, because the player finds its record by player number
        // and not through an argument. The factors below then come from the live player, not from
        // the record alone.
        Player* player = place_first_player(harness);
        // Compares within a few units of the last place, so a factor such as 1.0 / 1.11 need not
        // be computed by the same sequence of operations.
        EXPECT_DOUBLE_EQ(player->get_damage_factor(), c.damage);
        EXPECT_DOUBLE_EQ(player->get_dot_damage_factor(), c.dot_damage);
        EXPECT_DOUBLE_EQ(player->get_fire_rate_factor(), c.fire_rate);
        EXPECT_DOUBLE_EQ(player->get_range_factor(), c.range);
        EXPECT_EQ(player->does_apply_fire(), c.applies_fire);
        const ModularWeapon& weapon = player->get_main_weapon();
        EXPECT_EQ(weapon.get_projectile_emitter(), c.emitter);
        EXPECT_EQ(weapon.get_emitter_configuration(), c.configuration);
        // Compared in both directions: the pyromaniac must have the bubble motion and the other
        // twelve must not.
        EXPECT_EQ(weapon.has_motion_kind(ProjectileMotion::Kind::bubble), c.bubbles);
        EXPECT_TRUE(weapon.has_motion_kind(ProjectileMotion::Kind::straight));
    }
}

// A later weapon change of the room, as a weapon item makes it.
class WeaponChangeItem : public test::TestItem {
public:
    // Touches the emitter, the configuration and the motions, so that a lock which misses one of
    // the three is noticed by the matching check in the test.
    void modify_weapon(ModularWeapon& weapon) override {
        weapon.set_projectile_emitter(BasicEmitter::PATH);
        weapon.set_emitter_configuration(CONE_3_CONFIGURATION);
        weapon.add_motion(HomingMotion::PATH);
    }
};

TEST(StartingItems, APyromaniacKeepsThePlainFlamethrowerWhateverItTakesLater) {
    PlayerHarness harness;
    Player* player = harness.add_player(chosen_character(item_id_v<PyromaniacItem>));
    harness.frames(2);
    player->add_item(std::make_shared<WeaponChangeItem>());
    // The same reference is read again after the rebuild below, so the test relies on the main
    // weapon being changed in place and not replaced by a new object.
    const ModularWeapon& weapon = player->get_main_weapon();
    EXPECT_EQ(weapon.get_projectile_emitter(), PyromaniacItem::FLAMETHROWER_EMITTER_PATH);
    EXPECT_EQ(weapon.get_emitter_configuration(), STRAIGHT_1_CONFIGURATION);
    EXPECT_FALSE(weapon.has_motion_kind(ProjectileMotion::Kind::homing));

    // The room's rebuild starts from the plain weapon: the lock is lifted for its own change only.
    player->update_items_effects();
    EXPECT_EQ(weapon.get_projectile_emitter(), PyromaniacItem::FLAMETHROWER_EMITTER_PATH);
    // A rebuild that added to the old motions instead of starting over would leave more than two
    // here.
    EXPECT_EQ(weapon.projectile_motions.size(), 2u) << "straight and one bubble, no duplicate";
}

TEST(StartingItems, TheCyborgsConeReplacesWhateverConfigurationCameBefore) {
    PlayerHarness harness;
    PlayerState record = chosen_character(item_id_v<BaseHeroItem>);
    Player* player = harness.add_player(record);
    harness.frames(2);
    ModularWeapon& weapon = player->get_main_weapon();
    // A six-slot cone is set first, so the result can differ from both the default and the item's
    // own four slots.
    weapon.set_emitter_configuration(CONE_6_CONFIGURATION);
    QuadShotItem().modify_weapon(weapon);
    EXPECT_EQ(weapon.get_emitter_configuration(), CONE_4_CONFIGURATION);
    // Counted at once, with no frame run in between, so the six old emitters must already have
    // left the child list. Emitters merely added to them would give 10.
    EXPECT_EQ(weapon.get_child_count(), 4u) << "one emitter per slot of the cone";
}

// A companion scene standing for the skeleton's, counted as it joins.
class CountedCompanion : public BaseFollowAssist {};

TEST(StartingItems, ASkeletonGetsOneCompanionPerCountedSkeletonAtEveryRoomStart) {
    // Zero shows that the item brings no companion by itself; three shows that the number comes
    // from the counter in the record.
    for (int64_t count : {int64_t{0}, int64_t{3}}) {
        SCOPED_TRACE(count);
        PlayerHarness harness;
        // After the catalog, which brings the real scene once it exists.
        if (!assets().has(SkeletonItem::SKELETON_ASSIST_PATH)) {
            // Registered only when the path is free, so a scene that is already there is left as
            // it is.
            assets().add_scene(SkeletonItem::SKELETON_ASSIST_PATH, [] { return make_node<CountedCompanion>(); });
        }
        int joined = 0;
        // Declared after the harness and the counter, so it is destroyed before both of them at
        // the end of each pass.
        Lifetime listener;
        harness.services().event_bus().add_follow_assist.connect(&listener,
                                                                 [&joined](Handoff<BaseFollowAssist>&) { ++joined; });
        PlayerState record = chosen_character(item_id_v<SkeletonItem>);
        // Overwrites whatever `on_obtain` left in the counter, and must happen before the record
        // is given to the player.
        record.nb_skeleton_assists = count;
        Player* player = harness.add_player(record);
        harness.frames(2);
        EXPECT_EQ(joined, count) << "first room";
        player->update_items_effects();
        // With three skeletons the total goes from 3 to 6; with none it stays at 0.
        EXPECT_EQ(joined, 2 * count) << "the next rebuild brings them again";
    }
}

// The drain zone standing for the vampire's.
class DrainZone : public Node2D {};

TEST(StartingItems, AVampiresDashLeavesABloodDrainWhereItBegan) {
    PlayerHarness harness;
    if (!assets().has(VampireItem::BLOOD_DRAIN_PATH)) {
        assets().add_scene(VampireItem::BLOOD_DRAIN_PATH, [] { return make_node<DrainZone>(); });
    }
    std::vector<Vec2> placed;
    Lifetime listener;
    harness.services().event_bus().create_effect.connect(
        &listener, [&placed](Handoff<Node2D>&, Vec2 position, bool, bool) { placed.push_back(position); });
    Player* player = harness.add_player(chosen_character(item_id_v<VampireItem>), {320, 240});
    harness.frames(2);
    // Moves first, so the dash is entered from another state and the check covers that change of
    // state.
    player->_set_move_state(Player::MOVE);
    player->_set_move_state(Player::DASH);
    // Fatal, because reading the first element of an empty vector is undefined behaviour.
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0], (Vec2{320, 240}));
    // Leaving the dash must place nothing, so the count is checked again after the change to idle.
    player->_set_move_state(Player::IDLE);
    EXPECT_EQ(placed.size(), 1u) << "one zone a dash";
}

TEST(StartingItems, TheZombiesShieldsKeepTheHeartSlotLimitAndTheCondemnedTakesNone) {
    PlayerHarness harness;
    // Shields go through the slot limit: a record already full of fake hearts gets none past it.
    PlayerState crowded;
    // Set before `on_obtain`, which is why `chosen_character` is not used here: it starts from an
    // empty record. The two shields a zombie normally starts with would bring this one to 9 slots
    // without the limit.
    crowded.nb_fake_hearts = 7;
    crowded.add_item_id(item_id_v<NoHeartItem>);
    create_item(item_id_v<NoHeartItem>)->on_obtain(crowded);
    EXPECT_EQ(crowded.max_hit_points, 0);
    EXPECT_EQ(crowded.nb_fake_hearts + crowded.nb_shields, PlayerState::MAX_HEART_SLOTS);

    // The condemned takes no shield at all.
    PlayerState condemned = chosen_character(item_id_v<TheChallengeItem>);
    // Called on the record with no player placed, so the refusal has to come from the record's own
    // state.
    condemned.add_shield();
    EXPECT_EQ(condemned.nb_shields, 0);
}

TEST(StartingItems, AFullGiftsChargesAreTheNeededChargesOfItsClass) {
    for (int id : {item_id_v<RerollIntoDamageItem>, item_id_v<NoChaosItem>}) {
        std::unique_ptr<BaseItem> fresh = create_item(id);
        const BaseItem& object = *fresh;
        // An item still built as plain `BaseItem` has no charge count of its own to compare with,
        // so for it only the fixed numbers after the loop are checked.
        if (typeid(object) != typeid(BaseItem)) {
            EXPECT_EQ(full_gift_charges(id), fresh->get_needed_charges()) << id;
        }
    }
    // These numbers hold with or without a class, so a change to both the class and the helper
    // still shows up here.
    EXPECT_EQ(full_gift_charges(item_id_v<RerollIntoDamageItem>), 4);
    EXPECT_EQ(full_gift_charges(item_id_v<NoChaosItem>), 1);
}

}  // namespace
}  // namespace qv
