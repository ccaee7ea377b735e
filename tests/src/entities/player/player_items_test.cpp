/*
 * Checks the player's item slots, the item list, and what follows from them over time and
 * movement. The objects the player holds and the record in player->state are checked side by side,
 * because a rebuild makes new objects from that record. Time moves only when a test calls
 * harness.step or harness.frames, so a change made per frame or deferred shows up after such a
 * call. Several tests alter a held TestItem directly, without adding it again, and expect the
 * player to follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/area.hpp"
#include "entities/items/item_catalog.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/alteration_icon.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "support/player_harness.hpp"
#include "support/spy.hpp"
#include "support/test_items.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile_motions/homing_motion.hpp"
#include "weapon/projectile_motions/straight_motion.hpp"

namespace qv {
namespace {

using test::PlayerHarness;
using test::TestItem;

// Builds an item for the activable slot. With recharge_seconds left at 0 it has no timed recharge,
// and stands_for gives the id that ends up in the player's record.
std::shared_ptr<TestItem> activable(int stands_for, int needed_charges, int recharge_seconds = 0) {
    auto item = std::make_shared<TestItem>();
    item->stands_for = stands_for;
    item->is_activable = true;
    item->set_needed_charges(needed_charges);
    item->needed_seconds_to_recharge = recharge_seconds;
    return item;
}

// Compares addresses, not ids, because a rebuild replaces an item by another object with the same
// id.
bool holds(const Player& player, const BaseItem* item) {
    for (const auto& held : player.get_items()) {
        if (held.get() == item) return true;
    }
    return false;
}

// Each successful cast adds 1, so motions of other kinds in the same list count for nothing.
int homing_count(const ModularWeapon& weapon) {
    int count = 0;
    for (const auto& motion : weapon.projectile_motions) count += dynamic_cast<const HomingMotion*>(motion.get()) != nullptr;
    return count;
}

// An icon queued for deletion can still be a child of the container, so it is left out and counts
// as gone. The pointers are not owned and must not be used once their icon has been freed.
std::vector<AlterationIcon*> icons_of(Player& player) {
    std::vector<AlterationIcon*> icons;
    for (const auto& child : player.get_node("AlterationsContainer")->get_children()) {
        if (auto* icon = dynamic_cast<AlterationIcon*>(child.get()); icon && !icon->is_queued_for_deletion()) {
            icons.push_back(icon);
        }
    }
    return icons;
}

class PlayerItemsTest : public ::testing::Test {
protected:
    PlayerItemsTest() { player = harness.add_player(); }

    Game& game() { return harness.services().game(); }

    PlayerHarness harness;
    Player* player = nullptr;
};

TEST_F(PlayerItemsTest, AnActivablePushedOutKeepsItsPassiveEffectsAndComesBackWithoutItsFirstPickUp) {
    auto first = activable(item_id_v<CoinFlipItem>, 2);
    first->damage = {2};
    auto second = activable(item_id_v<HackingFlipItem>, 3);

    EXPECT_EQ(player->add_item(first), nullptr);
    EXPECT_EQ(first->obtained, 1);
    EXPECT_EQ(first->obtained_in_run, 1);
    EXPECT_EQ(first->weapon_changes, 1);
    EXPECT_EQ(player->state->activable_item_id, item_id_v<CoinFlipItem>);
    // The item arrives with its full charges, here 2.
    EXPECT_EQ(player->state->activable_item_charges, 2);
    EXPECT_TRUE(game().state.discovered_item_ids.size() >= 1);

    // The return value is the item that lost the slot, or null when the slot was free, as for the
    // first one.
    std::shared_ptr<BaseItem> pushed = player->add_item(second);
    EXPECT_EQ(pushed, first);
    EXPECT_TRUE(first->is_already_obtained);
    EXPECT_EQ(player->activable_item, second);
    EXPECT_EQ(player->state->activable_item_id, item_id_v<HackingFlipItem>);
    EXPECT_EQ(player->state->activable_item_charges, 3);
    // Losing the slot does not remove the item from the list, so its damage factor of 2 still
    // applies.
    EXPECT_TRUE(holds(*player, first.get()));
    EXPECT_TRUE(player->state->has_item<CoinFlipItem>());
    EXPECT_DOUBLE_EQ(player->get_damage_factor(), 2.0);

    // Taking the first item back pushes out the second. The pick-up effects do not run again, so
    // obtained and weapon_changes both stay at 1.
    EXPECT_EQ(player->add_item(first), second);
    EXPECT_EQ(first->obtained, 1);
    EXPECT_EQ(first->weapon_changes, 1);
    EXPECT_EQ(player->activable_item, first);
    // The first item never left the record, so taking it back must not write its id a second time.
    int copies = 0;
    for (int64_t id : player->state->item_ids()) copies += id == item_id_v<CoinFlipItem>;
    EXPECT_EQ(copies, 1);
}

TEST_F(PlayerItemsTest, ASingleUseItemTakesItsSlotOutsideTheListAndIsSpentByOneUse) {
    auto potion = std::make_shared<TestItem>();
    potion->stands_for = item_id_v<SingleUseHealItem>;
    // Both flags are set, and single_use decides: the item goes to its own slot and activable_item
    // stays null.
    potion->single_use = true;
    potion->is_activable = true;
    potion->keep_in_item_list = false;
    player->add_item(potion);
    EXPECT_EQ(player->single_use_item, potion);
    EXPECT_FALSE(holds(*player, potion.get()));
    EXPECT_EQ(player->state->single_use_item_id, item_id_v<SingleUseHealItem>);
    EXPECT_EQ(player->activable_item, nullptr);

    player->use_single_use_item();
    EXPECT_EQ(potion->activations, 1);
    EXPECT_EQ(player->single_use_item, nullptr);
    EXPECT_EQ(player->state->single_use_item_id, 0);
    EXPECT_EQ(game().state.used_single_use_items, 1);
    // The slot is empty now, so this press does nothing and the count stays at 1.
    player->use_single_use_item();
    EXPECT_EQ(potion->activations, 1);
}

TEST_F(PlayerItemsTest, TheActivableActsOnlyWhenChargedAndAllowed) {
    auto item = activable(item_id_v<CoinFlipItem>, 2);
    player->add_item(item);
    player->use_activable_item();
    EXPECT_EQ(item->activations, 1);
    EXPECT_EQ(player->state->activable_item_charges, 0);
    EXPECT_EQ(item->current_charges, 0);
    EXPECT_EQ(game().state.used_activable_items, 1);

    player->use_activable_item();
    EXPECT_EQ(item->activations, 1);
    // Refills the record so that the block is the only thing that stops the next press. A refused
    // press must not cost charges either.
    player->state->activable_item_charges = 2;
    item->blocked = true;
    player->use_activable_item();
    EXPECT_EQ(item->activations, 1);
    EXPECT_EQ(player->state->activable_item_charges, 2);

    // Without a charge to spend, an item works at every press.
    auto flip = activable(item_id_v<HackingFlipItem>, 0);
    player->add_item(flip);
    for (int press = 0; press < 3; ++press) player->use_activable_item();
    EXPECT_EQ(flip->activations, 3);
}

TEST_F(PlayerItemsTest, ATimedActivableRechargesInTenthsOfASecondWhileItHoldsTheSlot) {
    // One charge that takes 35 seconds comes back in 350 steps of a tenth of a second.
    auto item = activable(item_id_v<NoChaosItem>, 1, 35);
    player->add_item(item);
    EXPECT_FALSE(item->is_charging());  // it arrives charged
    player->use_activable_item();
    EXPECT_TRUE(item->is_charging());
    test::SignalSpy<> progression(event_bus().update_activable_charging_progression);

    // 34.95 seconds hold 349 whole tenths. One step of slack is allowed for rounding, hence 348 or
    // 349 signals and a fraction of the same size.
    harness.step(34.95);
    EXPECT_EQ(player->state->activable_item_charges, 0);
    EXPECT_LE(item->charging_percentage, 349.0 / 350.0 + 1e-9);
    EXPECT_GE(item->charging_percentage, 348.0 / 350.0 - 1e-9);
    EXPECT_GE(progression.count(), 348u);

    // While the world is paused the recharge waits.
    {
        // The pause lasts as long as this object, so the closing brace lets the recharge go on.
        PauseHold hold = harness.tree().hold_pause();
        harness.step(5.0);
        EXPECT_EQ(player->state->activable_item_charges, 0);
    }
    // Brings the unpaused time to 35.05 seconds, past the last tenth. The total of 350 signals
    // also shows that the five paused seconds added none.
    harness.step(0.1);
    EXPECT_EQ(player->state->activable_item_charges, 1);
    EXPECT_EQ(item->current_charges, 1);
    EXPECT_FALSE(item->is_charging());
    EXPECT_EQ(progression.count(), 350u);

    // Swapped out, it stops.
    player->use_activable_item();
    // Five seconds in, 30 remain. The 40 seconds after the swap would be enough to finish, so a
    // charge still at 0 means the recharge really stopped.
    harness.step(5.0);
    player->add_item(activable(item_id_v<CoinFlipItem>, 1));
    harness.step(40.0);
    EXPECT_FALSE(item->is_charging());
    EXPECT_EQ(item->current_charges, 0);
    // This charge belongs to the new item, which arrived with its one charge.
    EXPECT_EQ(player->state->activable_item_charges, 1);
}

TEST_F(PlayerItemsTest, ATimedIconShowsThenBlinksOverItsLastSecondAndAHalfThenGoes) {
    TestItem item;
    player->add_temp_alteration_icon(item, 5.0);
    ASSERT_EQ(icons_of(*player).size(), 1u);
    AlterationIcon* icon = icons_of(*player)[0];
    EXPECT_TRUE(icon->will_auto_destroyed);
    // The steps add up to 3.35, 3.45, 3.65, 4.95 and 5.05 seconds. The icon is still opaque at the
    // first, dimmed to 0.2 at the second and opaque again at the third; it is present at the
    // fourth and gone at the fifth.
    harness.step(3.35);
    EXPECT_FLOAT_EQ(icon->get_modulate().a, 1.0f);
    harness.step(0.1);
    EXPECT_FLOAT_EQ(icon->get_modulate().a, 0.2f);
    harness.step(0.2);
    EXPECT_FLOAT_EQ(icon->get_modulate().a, 1.0f);
    harness.step(1.3);
    EXPECT_EQ(icons_of(*player).size(), 1u);
    harness.step(0.1);
    EXPECT_TRUE(icons_of(*player).empty());
}

TEST_F(PlayerItemsTest, AStatusIconFollowsWhetherTheItemIsActive) {
    auto item = std::make_shared<TestItem>();
    item->stands_for = item_id_v<ReviveItem>;
    player->add_item(item);
    harness.frames(1);
    EXPECT_TRUE(icons_of(*player).empty());
    // Nothing announces this change; the player notices it as frames pass, in both directions.
    item->active = true;
    harness.frames(2);
    ASSERT_EQ(icons_of(*player).size(), 1u);
    EXPECT_EQ(icons_of(*player)[0]->item_id, item_id_v<ReviveItem>);
    item->active = false;
    harness.frames(1);
    EXPECT_TRUE(icons_of(*player).empty());

    // A ghost shows none.
    item->active = true;
    player->state->hit_points = 0;
    harness.frames(2);
    EXPECT_TRUE(icons_of(*player).empty());
}

TEST_F(PlayerItemsTest, ARebuildMakesNewObjectsFromTheRecordAndResetsTheMainWeapon) {
    player->add_item(create_item(item_id_v<SpeedItem>));
    // Its id enters the record, but the catalogue has no class for it. The rebuild therefore
    // cannot make it again, and the list ends up one shorter than the record.
    auto borrowed = std::make_shared<TestItem>();
    player->add_item(borrowed);
    ModularWeapon& weapon = player->get_main_weapon();
    weapon.add_motion(HomingMotion::PATH);
    // Holding the old object keeps its memory in use, so the new one cannot get the same address
    // and the comparison below means what it says.
    std::shared_ptr<BaseItem> before = player->get_items().front();
    int follow_assists_removed = 0;
    // The signal is shared, so only the emissions that name this player are counted.
    event_bus().remove_follow_assists.connect(nullptr, [&](Player& owner) { follow_assists_removed += &owner == player; });

    player->update_items_effects();
    EXPECT_NE(player->find_item(item_id_v<SpeedItem>), nullptr);
    EXPECT_NE(player->find_item(item_id_v<SpeedItem>), before.get());
    EXPECT_FALSE(holds(*player, borrowed.get()));
    EXPECT_EQ(player->get_items().size(), player->state->item_ids().size() - 1);  // the test item has no class
    // The homing motion was added by hand and no item gives it back, so the reset leaves only the
    // straight motion.
    ASSERT_EQ(weapon.projectile_motions.size(), 1u);
    EXPECT_NE(dynamic_cast<const StraightMotion*>(weapon.projectile_motions[0].get()), nullptr);
    EXPECT_EQ(follow_assists_removed, 1);
}

TEST_F(PlayerItemsTest, TheDroneBoostLastsWhileTheDroneZonesCountAboveZero) {
    ModularWeapon& weapon = player->get_main_weapon();
    weapon.add_motion(HomingMotion::PATH);  // as a homing item gives it
    // The zones are counted, but the boost adds one homing motion however many there are: 1 by
    // hand plus 1 makes 2. The first disable lowers the count to 1 and changes nothing else.
    player->enable_drone_boost();
    player->enable_drone_boost();
    EXPECT_EQ(homing_count(weapon), 2);
    player->disable_drone_boost();
    EXPECT_TRUE(player->has_drone_boost());
    EXPECT_EQ(homing_count(weapon), 2);

    player->update_items_effects();
    EXPECT_EQ(homing_count(weapon), 1);  // the item's homing went with the rebuild; the boost's came back
    player->disable_drone_boost();
    EXPECT_FALSE(player->has_drone_boost());
    EXPECT_EQ(homing_count(weapon), 0);
    // One disable too many must neither remove a motion nor bring the boost back.
    player->disable_drone_boost();
    EXPECT_EQ(homing_count(weapon), 0);
}

// An item whose shots home, as the homing items make them.
class HomingGiverItem : public BaseItem {
public:
    // Runs when the item is added, which is why the test below finds one homing motion before the
    // boost starts.
    void modify_weapon(ModularWeapon& weapon) override { weapon.add_motion(HomingMotion::PATH); }
};

TEST_F(PlayerItemsTest, TheEndOfADroneBoostNeverTakesAnItemsHoming) {
    ModularWeapon& weapon = player->get_main_weapon();
    player->add_item(std::make_shared<HomingGiverItem>());
    ASSERT_EQ(homing_count(weapon), 1);
    // A copy of the list of pointers. Comparing it later checks that the motions are the same
    // objects in the same order, which a count alone would miss if the boost's motion stayed and
    // the item's went.
    const auto before = weapon.projectile_motions;

    player->enable_drone_boost();
    EXPECT_EQ(homing_count(weapon), 2);
    player->disable_drone_boost();
    EXPECT_EQ(weapon.projectile_motions, before) << "the item's own homing stays, in its place";

    // Twice in a row, as with two drones in turn.
    player->enable_drone_boost();
    player->disable_drone_boost();
    EXPECT_EQ(weapon.projectile_motions, before);
}

TEST_F(PlayerItemsTest, MovementHooksRunTheNewStatesBeginThenTheOldStatesEnd) {
    std::vector<std::string> journal;
    auto item = std::make_shared<TestItem>();
    item->journal = &journal;
    player->add_item(item);
    // An item taken while the player stands still gets the idle hook at once, without waiting for
    // a change of state.
    EXPECT_EQ(journal, std::vector<std::string>({"idle begin"}));  // taken while standing
    player->add_item(create_item(item_id_v<SpectralDuplicationItem>));
    // Connected after the items are added, so it counts just what the movements below cause.
    test::SignalSpy<> toggles(event_bus().toggle_spectral_enemies);

    journal.clear();
    player->_set_move_state(Player::MOVE);
    player->_set_move_state(Player::DASH);
    player->_set_move_state(Player::IDLE);
    // Moving has no hook of its own, so the first change gives only the idle end. The last change
    // shows the order: the idle begins before the dash ends. Hooks that undo each other depend on
    // that.
    EXPECT_EQ(journal, std::vector<std::string>({"idle end", "dash begin", "idle begin", "dash end"}));
    EXPECT_EQ(toggles.count(), 1u);

    // A ghost's items hear nothing.
    journal.clear();
    player->state->hit_points = 0;
    player->_set_move_state(Player::MOVE);
    player->_set_move_state(Player::DASH);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(toggles.count(), 1u);
}

TEST_F(PlayerItemsTest, ADashTakesThePlayerOffItsLayerAndItsHitBoxAfterTheFrame) {
    auto* hit_box = player->get_node_as<Area>("HitBox");
    player->_set_move_state(Player::DASH);
    // The layer is still set right after the call, because the change is deferred to the frame. A
    // test that read it here for the result would see the old value.
    EXPECT_TRUE(player->get_collision_layer_value(2));
    harness.frames(1);
    EXPECT_FALSE(player->get_collision_layer_value(2));
    EXPECT_TRUE(hit_box->is_shape_disabled(0));
    player->_set_move_state(Player::IDLE);
    harness.frames(1);
    EXPECT_TRUE(player->get_collision_layer_value(2));
    EXPECT_FALSE(hit_box->is_shape_disabled(0));

    // Outside a dash the layer follows life at each change of state.
    player->state->hit_points = 0;
    player->_set_move_state(Player::MOVE);
    harness.frames(1);
    EXPECT_FALSE(player->get_collision_layer_value(2));
}

TEST_F(PlayerItemsTest, TheDashPipsFollowTheFoldedCount) {
    harness.frames(1);
    EXPECT_EQ(player->remaining_dashes, 2);
    auto item = std::make_shared<TestItem>();
    // 2 - 1 leaves one dash. Afterwards the same item is changed in place to add 2, and the next
    // frame alone brings the count to 4.
    item->dashes = {1, -1};
    player->add_item(item);
    harness.frames(1);
    EXPECT_EQ(player->remaining_dashes, 1);
    item->dashes = {1, 2};
    harness.frames(1);
    EXPECT_EQ(player->remaining_dashes, 4);
}

}  // namespace
}  // namespace qv
