/*
 * Exercises the boss choice of a boss-rush run, from what is offered to what a confirmed choice
 * leaves in the game state. Most tests share a fixture that sets up one player and a boss-rush
 * state, then opens the dialog in a layer under the arena. Opening pauses the tree, so keys and
 * frames are fed by hand and the outcome is read from the dialog's getters, its three frames and
 * the shared state. The flow test instead drives a whole battlefield, from the door through the
 * dialog and the boss fight to the reward pedestals.
 */
#include "battlefield/rooms/boss_room/choose_boss_dialog.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battlefield/battlefield.hpp"
#include "battlefield/objects/door.hpp"
#include "battlefield/objects/item_pedestal.hpp"
#include "battlefield/room_dialogs.hpp"
#include "battlefield/rooms/boss_room/boss_frame.hpp"
#include "battlefield/rooms/generic_item_room/generic_item_room.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/input/touch_screen_button.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/enemies.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/items.hpp"
#include "services/services.hpp"
#include "support/player_harness.hpp"
#include "support/room_harness.hpp"
#include "support/spy.hpp"
#include "support/test_assets.hpp"

namespace qv {
namespace {

// What a boss-rush run may never be offered.
constexpr int BOSS_RUSH_EXCLUDED[] = {
    item_id_v<SoulsConverterItem>, item_id_v<DamageWhenRichItem>, item_id_v<FakeCreditCardItem>,
    item_id_v<OverdraftAuthorizationItem>, item_id_v<BribeItem>, item_id_v<DualBlessingItem>,
    item_id_v<KingArmorItem>, item_id_v<KingHelmetItem>, item_id_v<KingShieldItem>,
    item_id_v<RestartFloorItem>, item_id_v<RestartRoomItem>, item_id_v<MixItem>,
    item_id_v<LotOfKeysItem>, item_id_v<RerollDoorsItem>, item_id_v<SingleUseRerollDoorsItem>,
    item_id_v<MachineBreakerItem>, item_id_v<VirusItem>,
};

// A linear search through std::begin and std::end, so plain arrays such as BOSS_RUSH_EXCLUDED work
// as well as vectors and the item pools.
template <typename T, typename List>
bool contains(const List& list, T value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// The kind a roster path makes: its last part.
std::string kind_of(const char* path) {
    const std::string name = path;
    // With "a/b" rfind gives 1 and the result is "b". Without a slash rfind gives npos, and npos +
    // 1 wraps to 0, so the whole name comes back.
    return name.substr(name.rfind('/') + 1);
}

using test::find_last;

// Walks the tree depth first, below dialogs too. A dialog queued for deletion stays in the tree
// until the deletion is carried out, so it is left out of the count here.
int count_dialogs(Node& node) {
    int count = 0;
    for (const auto& child : node.get_children()) {
        if (auto* dialog = dynamic_cast<ChooseBossDialog*>(child.get()); dialog && !dialog->is_queued_for_deletion()) ++count;
        count += count_dialogs(*child);
    }
    return count;
}

// The base hero's item always goes in front of the extras: hero({x}) holds the base item first,
// then x. The list is taken by value because the insert changes it.
PlayerState hero(std::vector<int64_t> extra = {}) {
    PlayerState record;
    extra.insert(extra.begin(), item_id_v<BaseHeroItem>);
    record.set_item_ids(extra);
    return record;
}

// A hidden sprite shows nothing, even when it still carries the right texture. The match compares
// the texture itself with the one registered under "item_<id>".
bool shows(const Sprite& picture, int item_id) {
    return picture.is_visible() && picture.get_texture() == pictures().get(format("item_%d", item_id));
}

class ChooseBossDialogTest : public testing::Test {
protected:
    // The extra items come in through the constructor so that a derived fixture can hand them over
    // before the player is made. The run's mode, level and room type are set before any test body
    // opens a dialog.
    explicit ChooseBossDialogTest(std::vector<int64_t> extra_items = {}) {
        player = harness.add_player(hero(std::move(extra_items)));
        state().game_mode = GameMode::boss_rush;
        state().level = 4;
        state().room_type = RoomType::start;
    }
    GameState& state() { return harness.services().game().state; }

    // Placed as the battlefield places it: in a canvas layer of its own.
    ChooseBossDialog& open() {
        // make_in_layer hands back the layer, not the dialog, so the dialog is fetched as the
        // layer's first child. The returned reference holds only until that layer is freed.
        Node* layer = harness.arena().add_child(ChooseBossDialog::make_in_layer());
        auto* dialog = dynamic_cast<ChooseBossDialog*>(layer->get_children().front().get());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    void dismiss(ChooseBossDialog& dialog) {
        // Frees the parent layer, which takes the dialog with it. The frame that follows lets the
        // queued deletion happen, so a reference from open() must not be used after this call.
        dialog.get_parent()->queue_free();
        harness.frames(1);
    }
    // One frame with the key down and one with it up, so that the same key pressed twice in a row
    // counts as two presses.
    void press(Key key) {
        harness.press_key(key);
        harness.frames(1);
        harness.release_key(key);
        harness.frames(1);
    }
    // Checked to be 1 after a move, which shows that the frame left behind was deselected as well
    // as the new one selected.
    int selected_frames(const ChooseBossDialog& dialog) const {
        int count = 0;
        for (int index = 0; index < 3; ++index) count += dialog.frame(index).get_is_selected() ? 1 : 0;
        return count;
    }

    test::PlayerHarness harness;
    Player* player = nullptr;
};

TEST_F(ChooseBossDialogTest, ThreeDifferentBossesNotYetChosenAreOfferedInAShuffledOrder) {
    struct Case {
        const char* name;
        std::vector<int64_t> chosen;
        std::set<int> expected;  // empty: any three
    };
    std::vector<int64_t> all_but_three;
    // Indices 0 to 19 without 2, 11 and 19 leave 17 entries, so exactly three bosses remain to be
    // offered.
    for (int64_t index = 0; index < 20; ++index) {
        if (index != 2 && index != 11 && index != 19) all_but_three.push_back(index);
    }
    const Case cases[] = {
        {"the first choice of a run", {}, {}},
        {"after 17 choices", all_but_three, {2, 11, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state().boss_rush_defeated_boss_indices = c.chosen;
        // Both sets gather over the twenty openings of one case: which bosses came up at all, and
        // which ordered triples were seen.
        std::set<int> ever_offered;
        std::set<std::vector<int>> orders;
        for (int opening = 0; opening < 20; ++opening) {
            ChooseBossDialog& dialog = open();
            const std::vector<int>& offered = dialog.get_boss_indices();
            // An ASSERT rather than an EXPECT, because the loop below reads offered[0] to
            // offered[2].
            ASSERT_EQ(offered.size(), 3u);
            const std::set<int> distinct(offered.begin(), offered.end());
            EXPECT_EQ(distinct.size(), 3u);
            for (size_t frame = 0; frame < 3; ++frame) {
                const int index = offered[frame];
                // The range must hold before the index is used on BOSS_RUSH_LOADERS further down,
                // so a bad index ends the test here.
                ASSERT_TRUE(index >= 0 && index < 20) << index;
                EXPECT_FALSE(contains(c.chosen, static_cast<int64_t>(index)));
                Enemy* boss = dialog.frame(static_cast<int>(frame)).get_boss();
                ASSERT_NE(boss, nullptr);
                // Ties the index to the enemy really built in that frame: its node name must be
                // the last part of the roster path at the same index.
                EXPECT_EQ(boss->get_name(), kind_of(Enemies::BOSS_RUSH_LOADERS[static_cast<size_t>(index)]));
                EXPECT_TRUE(boss->is_preview);
            }
            if (!c.expected.empty()) {
                EXPECT_EQ(distinct, c.expected);
            }
            ever_offered.insert(offered.begin(), offered.end());
            orders.insert(offered);
            dismiss(dialog);
        }
        // The set holds vectors, so the same bosses in another order count as another entry. In
        // the second case the three bosses are fixed, and more than one entry can then only come
        // from the order.
        EXPECT_GT(orders.size(), 1u) << "the offer is shuffled";
        if (c.expected.empty()) {
            // Where any three will do, more than three different bosses over twenty openings shows
            // that the trio itself changes.
            EXPECT_GT(ever_offered.size(), 3u);
        }
        EXPECT_FALSE(harness.tree().is_paused()) << "a dialog gone holds no pause";
    }
}

TEST_F(ChooseBossDialogTest, TheTwelveItemsDifferAreNeitherHeldNorExcludedAndAreSeededDraws) {
    constexpr int HELD[] = {item_id_v<HomingItem>, item_id_v<MirrorItem>, item_id_v<LightningItem>};
    player->state->set_item_ids({item_id_v<BaseHeroItem>, HELD[0], HELD[1], HELD[2]});
    Game& run = harness.services().game();
    // Enough openings to wear the unseen items out, so the draw falls back to everything kept.
    for (int opening = 0; opening < 15; ++opening) {
        SCOPED_TRACE(opening);
        ChooseBossDialog& dialog = open();
        ASSERT_EQ(dialog.get_boss_item_ids().size(), 3u);
        ASSERT_EQ(dialog.get_boss_secondary_item_ids().size(), 3u);
        // Three bosses with two primary and two secondary items each make the twelve, pooled here
        // because the rules below hold across all of them.
        std::vector<int> twelve;
        for (size_t boss = 0; boss < 3; ++boss) {
            for (int id : dialog.get_boss_item_ids()[boss]) twelve.push_back(id);
            for (int id : dialog.get_boss_secondary_item_ids()[boss]) twelve.push_back(id);
        }
        // Made anew for each opening: an item may come back in a later dialog, but not twice in
        // the same one.
        std::set<int> others;
        for (int id : twelve) {
            EXPECT_TRUE(contains(Items::ALL_RARITY_POOL, id)) << id;
            EXPECT_FALSE(contains(HELD, id)) << id;
            EXPECT_FALSE(contains(BOSS_RUSH_EXCLUDED, id)) << id;
            // Items of the stats pool may repeat within a dialog and need not be recorded as seen,
            // so they skip the two checks that follow.
            if (contains(Items::STATS_POOL, id)) continue;
            // insert(...).second is false when the id was already in the set, which is how a
            // double offer shows up.
            EXPECT_TRUE(others.insert(id).second) << id << " offered twice";
            EXPECT_TRUE(contains(state().seen_item_ids, static_cast<int64_t>(id))) << id;
        }
        dismiss(dialog);
    }

    // The same seed and the same seen items give the same rewards, whatever bosses come up.
    state().seen_item_ids.clear();
    // The draw depends on the generator's state and on the seen items, so both are put back before
    // each of the two openings. Resetting only one would let the results differ.
    run.random_gen.set_state(4242);
    ChooseBossDialog& first = open();
    // Copied by value, since dismiss() frees the dialog that these lists came from before they are
    // compared.
    const auto items = first.get_boss_item_ids();
    const auto secondary = first.get_boss_secondary_item_ids();
    dismiss(first);
    state().seen_item_ids.clear();
    run.random_gen.set_state(4242);
    ChooseBossDialog& second = open();
    EXPECT_EQ(second.get_boss_item_ids(), items);
    EXPECT_EQ(second.get_boss_secondary_item_ids(), secondary);
}

TEST_F(ChooseBossDialogTest, TheSelectionWrapsAtBothEndsAndFollowsTouches) {
    ChooseBossDialog& dialog = open();
    harness.frames(1);
    EXPECT_EQ(dialog.get_selected_boss_idx(), 0);
    EXPECT_TRUE(dialog.frame(0).get_is_selected());
    struct Step {
        Key key;
        int expected;
    };
    // From 0 the first A wraps to 2 and the second goes to 1; then D goes to 2, wraps to 0 and
    // goes on to 1. Both ends are thus crossed once.
    const Step steps[] = {{Key::a, 2}, {Key::a, 1}, {Key::d, 2}, {Key::d, 0}, {Key::d, 1}};
    for (const Step& step : steps) {
        press(step.key);
        EXPECT_EQ(dialog.get_selected_boss_idx(), step.expected);
        EXPECT_TRUE(dialog.frame(step.expected).get_is_selected());
        EXPECT_EQ(selected_frames(dialog), 1);
    }
    // The button's signal is emitted directly and the selection is read with no frame in between,
    // so a touch must take effect at once.
    dialog.frame(2).touch_button().pressed.emit();
    EXPECT_EQ(dialog.get_selected_boss_idx(), 2);
    dialog.frame(0).touch_button().pressed.emit();
    EXPECT_EQ(dialog.get_selected_boss_idx(), 0);
    EXPECT_EQ(selected_frames(dialog), 1);

    // It must be answered: going back closes nothing.
    press(Key::escape);
    EXPECT_FALSE(dialog.is_queued_for_deletion());
    EXPECT_TRUE(harness.tree().is_paused());
}

TEST_F(ChooseBossDialogTest, ChoosingSavesTheBossAndItsItemsUnpausesAndOpensTheRightDoor) {
    // One boss is already on the list, so the check below can tell appending from overwriting.
    state().boss_rush_defeated_boss_indices = {4};
    // The spies have to be listening before open(), because hide_ui is emitted while the dialog
    // opens.
    test::SignalSpy<Door*> opened(event_bus().anim_open_door);
    test::SignalSpy<> hidden(event_bus().hide_ui);
    ChooseBossDialog& dialog = open();
    EXPECT_EQ(hidden.count(), 1u);
    EXPECT_TRUE(harness.tree().is_paused());
    harness.frames(1);
    // One step left from index 0 wraps to 2, so the saved values must come from the last frame and
    // not from the default one.
    press(Key::a);
    ASSERT_EQ(dialog.get_selected_boss_idx(), 2);
    // The index and both item pairs are copied now, because the dialog is freed during the frame
    // that takes the confirming key.
    const int chosen = dialog.get_boss_indices()[2];
    const auto items = dialog.get_boss_item_ids()[2];
    const auto secondary = dialog.get_boss_secondary_item_ids()[2];
    // A weak reference can still be asked about the layer after it is freed, where a plain pointer
    // would dangle.
    WeakRef<Node> layer(dialog.get_parent());

    // Pressed by hand instead of through press(), so that everything is checked after a single
    // frame, with the key still down.
    harness.press_key(Key::e);
    harness.frames(1);
    EXPECT_EQ(state().boss_rush_selected_boss_index, chosen);
    EXPECT_EQ(state().boss_rush_selected_boss_item_ids, (std::vector<int64_t>{items[0], items[1]}));
    EXPECT_EQ(state().boss_rush_selected_boss_secondary_item_ids, (std::vector<int64_t>{secondary[0], secondary[1]}));
    // The choice is appended as soon as it is made, before the boss is fought: {4} becomes {4,
    // chosen}.
    EXPECT_EQ(state().boss_rush_defeated_boss_indices, (std::vector<int64_t>{4, chosen}));
    EXPECT_FALSE(harness.tree().is_paused());
    ASSERT_EQ(opened.count(), 1u);
    EXPECT_EQ(std::get<0>(opened.calls[0]), nullptr) << "no door: the battlefield takes its right one";
    EXPECT_FALSE(layer.is_valid()) << "the dialog and its layer are gone";

    // A second press the same frame finds nothing to answer.
    harness.release_key(Key::e);
    harness.frames(1);
    EXPECT_EQ(opened.count(), 1u);
    EXPECT_EQ(state().boss_rush_defeated_boss_indices.size(), 2u);
}

TEST_F(ChooseBossDialogTest, OnlyTheSelectedBossMovesWhileTheWorldIsPausedTheOthersStandGreyed) {
    ChooseBossDialog& dialog = open();
    // Steps through the fade time first, so that the samples below are taken after it.
    harness.step(ChooseBossDialog::FADE_SECONDS);
    auto frames_of = [&dialog] {
        std::vector<int> shown;
        for (int index = 0; index < 3; ++index) shown.push_back(dialog.frame(index).get_boss()->get_sprite().get_frame());
        return shown;
    };
    for (int selected : {0, 2}) {
        SCOPED_TRACE(selected);
        if (selected == 2) dialog.select_right_frame();
        // One list per boss, each gathering the sprite's frame number over forty tree frames.
        std::vector<std::vector<int>> seen(3);
        for (int step = 0; step < 40; ++step) {
            harness.frames(1);
            const std::vector<int> now = frames_of();
            for (size_t index = 0; index < 3; ++index) seen[index].push_back(now[index]);
        }
        // The pause must still hold after sampling; otherwise the selected boss might be moving
        // only because the world had resumed.
        ASSERT_TRUE(harness.tree().is_paused());
        for (int index = 0; index < 3; ++index) {
            const BossFrame& frame = dialog.frame(index);
            const Enemy& boss = *frame.get_boss();
            // Turning the forty samples into a set leaves one value for a frozen sprite and
            // several for an animated one.
            const std::set<int> distinct(seen[static_cast<size_t>(index)].begin(), seen[static_cast<size_t>(index)].end());
            EXPECT_EQ(boss.get_position(), BossFrame::BOSS_POSITION) << "a preview never moves";
            if (index == selected) {
                EXPECT_EQ(frame.get_modulate(), Color::WHITE);
                EXPECT_GT(distinct.size(), 1u) << "the selected boss walks in place";
                EXPECT_EQ(boss.get_move_state(), Enemy::MOVE);
            } else {
                EXPECT_EQ(frame.get_modulate(), BossFrame::UNSELECTED_TINT);
                EXPECT_EQ(distinct.size(), 1u) << "frame " << index << " is frozen";
            }
        }
    }
}

// Hands the alternating item to the base fixture, so the player already holds it when a test opens
// the dialog.
class AlterningChooseBossDialogTest : public ChooseBossDialogTest {
protected:
    AlterningChooseBossDialogTest() : ChooseBossDialogTest({item_id_v<AlterningItemsItem>}) {}

    // Whether every frame shows its primary pair (1), its secondary pair (2), or a mix (0).
    int shown_pairs(const ChooseBossDialog& dialog) const {
        bool all_primary = true;
        bool all_secondary = true;
        for (int index = 0; index < 3; ++index) {
            const BossFrame& frame = dialog.frame(index);
            const auto& items = dialog.get_boss_item_ids()[static_cast<size_t>(index)];
            const auto& secondary = dialog.get_boss_secondary_item_ids()[static_cast<size_t>(index)];
            // Both flags start true and are narrowed frame by frame, so one frame out of step with
            // the others turns both false and the answer becomes 0.
            all_primary = all_primary && shows(frame.first_item(), items[0]) && shows(frame.second_item(), items[1]);
            all_secondary =
                all_secondary && shows(frame.first_item(), secondary[0]) && shows(frame.second_item(), secondary[1]);
        }
        return all_primary ? 1 : (all_secondary ? 2 : 0);
    }
};

TEST_F(AlterningChooseBossDialogTest, TheItemsSwitchPairsEveryTwoSecondsUntilNoPlayerHoldsTheItem) {
    ChooseBossDialog& dialog = open();
    ASSERT_TRUE(dialog.has_alternating_timer());
    EXPECT_EQ(shown_pairs(dialog), 1);
    // Frames of 0.07 s: no whole number of them makes 2.0 s. Each check sits a frame or more
    // away from a period's end.
    struct Check {
        int frames;
        int expected;
    };
    // At 0.07 s a frame, 27 frames are 1.89 s and 30 are 2.10 s, either side of the first switch.
    // Likewise 56 and 59 give 3.92 s and 4.13 s around 4 s, and 85 and 88 give 5.95 s and 6.16 s
    // around 6 s.
    const Check checks[] = {{27, 1}, {30, 2}, {56, 2}, {59, 1}, {85, 1}, {88, 2}};
    // Carried over from check to check, so the frame counts in the table are totals since the
    // opening and not steps from the previous row.
    int done = 0;
    for (const Check& check : checks) {
        for (; done < check.frames; ++done) harness.tree().frame(0.07);
        EXPECT_EQ(shown_pairs(dialog), check.expected) << "after " << check.frames << " frames";
    }
    // The item is gone: at the next period's end the primary pair stays and the timer stops.
    player->state->set_item_ids({item_id_v<BaseHeroItem>});
    // 116 frames are 8.12 s, just past the period that ends at 8 s. Going on to 160 frames, or
    // 11.2 s, passes the 10 s mark as well and shows that no further switch happens.
    for (; done < 116; ++done) harness.tree().frame(0.07);
    EXPECT_EQ(shown_pairs(dialog), 1);
    EXPECT_FALSE(dialog.has_alternating_timer());
    for (; done < 160; ++done) harness.tree().frame(0.07);
    EXPECT_EQ(shown_pairs(dialog), 1);
}

TEST_F(ChooseBossDialogTest, WithoutTheAlternatingItemThePrimaryPairStaysAndNoTimerIsMade) {
    ChooseBossDialog& dialog = open();
    EXPECT_FALSE(dialog.has_alternating_timer());
    harness.step(4.5);
    for (int index = 0; index < 3; ++index) {
        const auto& items = dialog.get_boss_item_ids()[static_cast<size_t>(index)];
        EXPECT_TRUE(shows(dialog.frame(index).first_item(), items[0]));
        EXPECT_TRUE(shows(dialog.frame(index).second_item(), items[1]));
    }
}

// Through the real boss door of a boss-rush start room: the choice, the boss level, the chosen
// boss and its rewards with their alternatives.
TEST(ChooseBossDialogFlow, TheBossDoorAsksAndTheNextLevelBringsTheChosenBossAndItsItems) {
    // Stops the test at once when no maker is registered for this dialog, since the rest of the
    // flow relies on the door's question.
    ASSERT_TRUE(RoomDialogs::built().has_maker(RoomDialog::choose_boss));
    test::RoomHarness room;
    // Only the right door leads anywhere, to the boss room, which is why the test uses doors[1]
    // below. Boss 7 is already taken, so the new choice must be added after it.
    room.new_run({hero({item_id_v<AlterningItemsItem>})}, [](GameState& state) {
        state.game_mode = GameMode::boss_rush;
        state.level = 1;
        state.room_type = RoomType::start;
        state.left_door_type = RoomType::none;
        state.right_door_type = RoomType::boss;
        state.left_door_protection = DoorProtection::none;
        state.right_door_protection = DoorProtection::none;
        state.read_messages = {"SIGN_FLOOR_1_MSG"};
        state.boss_rush_defeated_boss_indices = {7};
    });
    Battlefield& arena = room.enter_screen();
    room.frames(2);
    ASSERT_TRUE(arena.is_battle_finished);
    // Asked twice in one frame: one question only.
    arena.doors[1].node->interact(*arena.players[0].get());
    arena.doors[1].node->interact(*arena.players[0].get());
    room.frames(1);
    EXPECT_EQ(count_dialogs(arena), 1);
    ChooseBossDialog* dialog = find_last<ChooseBossDialog>(arena);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(room.tree().is_paused());
    room.step(0.5);
    room.press_key(Key::d);
    room.frames(1);
    room.release_key(Key::d);
    room.frames(1);
    ASSERT_EQ(dialog->get_selected_boss_idx(), 1);
    // The index, the items and the level are kept by value, as confirming frees the dialog and the
    // screen change replaces the battlefield.
    const int chosen = dialog->get_boss_indices()[1];
    const auto items = dialog->get_boss_item_ids()[1];
    const auto secondary = dialog->get_boss_secondary_item_ids()[1];
    const int64_t level = room.state().level;
    room.press_key(Key::e);
    room.frames(1);
    room.release_key(Key::e);
    // Searches the tree again instead of reading the old dialog pointer, which no longer points to
    // a live node once the choice is made.
    EXPECT_EQ(find_last<ChooseBossDialog>(arena), nullptr);

    room.seconds_until_screen_changes();
    Battlefield* next = room.current_battlefield();
    ASSERT_NE(next, nullptr);
    // Only the address of the first battlefield is compared, to prove that a new one has taken its
    // place.
    ASSERT_NE(next, &arena);
    EXPECT_EQ(room.state().level, level + 1);
    EXPECT_EQ(room.state().room_type, RoomType::boss);
    EXPECT_EQ(room.state().boss_rush_selected_boss_index, chosen);
    EXPECT_EQ(room.state().boss_rush_defeated_boss_indices, (std::vector<int64_t>{7, chosen}));

    std::vector<Enemy*> bosses;
    // Waits up to twenty seconds in steps of one and stops at the first enemy, so the test does
    // not depend on the exact time of the boss's entrance.
    for (int second = 0; second < 20 && bosses.empty(); ++second) {
        room.step(1.0);
        bosses = room.enemies_in_arena();
    }
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_EQ(bosses[0]->get_name(), kind_of(Enemies::BOSS_RUSH_LOADERS[static_cast<size_t>(chosen)]));
    // The dialog shows the same kind of enemy as a preview; the one in the arena must be the real
    // boss.
    EXPECT_FALSE(bosses[0]->is_preview);

    room.kill_all_in_arena();
    GenericItemRoom* reward = nullptr;
    // Twenty steps of half a second, so ten seconds at most. The cast gives null for a missing
    // reward and for one of another type alike, and the loop goes on in both cases.
    for (int second = 0; second < 20 && !reward; ++second) {
        room.step(0.5);
        reward = dynamic_cast<GenericItemRoom*>(room.battlefield().get_reward());
    }
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->get_offers().size(), 2u);
    // The order is kept from the dialog to the pedestals: pedestal 0 carries the first primary
    // with the first secondary, pedestal 1 the second of each.
    for (size_t index = 0; index < 2; ++index) {
        const ItemPedestal* pedestal = reward->get_offers()[index].get();
        ASSERT_NE(pedestal, nullptr);
        ASSERT_NE(pedestal->get_item(), nullptr);
        ASSERT_NE(pedestal->get_secondary_item(), nullptr);
        EXPECT_EQ(pedestal->get_item()->get_id(), items[index]);
        EXPECT_EQ(pedestal->get_secondary_item()->get_id(), secondary[index]);
    }
}

TEST(ChooseBossDialogTexts, TheTitleHasItsEnglishText) {
    ASSERT_TRUE(TranslationServer::instance().load_directory(test::asset_directory() / "translations"));
    // A key handed back unchanged counts as having no text.
    EXPECT_NE(TranslationServer::instance().tr("CHOOSE_BOSS"), "CHOOSE_BOSS");
}

}  // namespace
}  // namespace qv
