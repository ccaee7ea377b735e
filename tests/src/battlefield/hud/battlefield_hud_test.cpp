/*
 * Checks that the battlefield's display follows the game state: hearts, dashes, item charge, boss
 * bar, fading and the darkened description label. Most tests start a run from prepared player
 * records, enter a room, change the player or record, and let an event refresh the display before
 * reading it. Code that writes a record directly must emit update_battlefield_ui itself, as the
 * tests do. Expected sizes and positions are in screen pixels, with hearts laid out from each
 * corner toward the middle.
 */
#include "battlefield/hud/battlefield_hud.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battlefield/battlefield.hpp"
#include "battlefield/hud/activable_indicator.hpp"
#include "battlefield/hud/darkened_label.hpp"
#include "battlefield/hud/health_bar.hpp"
#include "battlefield/hud/heart.hpp"
#include "engine/render/label.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/item_catalog.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/player_state.hpp"
#include "support/room_harness.hpp"
#include "support/spy.hpp"
#include "support/test_arena.hpp"
#include "support/test_items.hpp"

namespace qv {
namespace {

// One heart stands for two hit points, so the default 6 shows as three full hearts. The player
// starts at full health.
PlayerState hero(int64_t max_hit_points = 6) {
    PlayerState record;
    record.set_item_ids({item_id_v<BaseHeroItem>});
    record.max_hit_points = max_hit_points;
    record.hit_points = max_hit_points;
    return record;
}

// Handed to new_run to adjust the state before the room is entered, so that tests of the display
// share one calm starting point without a fight.
void quiet_room(GameState& state) {
    state.level = 5;
    state.room_type = RoomType::shop;
    state.left_door_type = RoomType::item;
    state.right_door_type = RoomType::item;
    state.read_messages = {"SIGN_FLOOR_1_MSG"};
}

// F full, H half, E empty container, K fake heart, S shield.
std::string hearts_shown(const BattlefieldHud& hud, size_t corner) {
    std::string shown;
    // The heart's frame number indexes the letters: 0 empty, 1 half, 2 full, 3 fake, 4 shield.
    // Reordering the frames would change every expected string in this file.
    for (Heart* heart : hud.hearts_of(corner)) shown += "EHFKS"[heart->get_frame()];
    return shown;
}

TEST(BattlefieldHud, ShowsThePlayersStateAfterEachEventOfTheRun) {
    test::RoomHarness room;
    room.new_run({hero()}, quiet_room);
    Battlefield& arena = room.enter_room();
    room.frames(2);
    Player& player = *arena.players[0].get();
    PlayerState& record = *player.state;
    BattlefieldHud& hud = arena.hud();
    const ActivableIndicator& indicator = *hud.corner(0).indicator;
    auto emit_refresh = [] { event_bus().update_battlefield_ui.emit(); };
    constexpr int needed = 3;
    auto activable = std::make_shared<test::TestItem>();
    // The test item passes for a real catalogue item, while its three charges are set here so that
    // one charge is a third of the bar.
    activable->stands_for = item_id_v<HealItem>;
    activable->is_activable = true;
    activable->set_needed_charges(needed);

    struct Row {
        const char* event;
        std::function<void()> happen;
        const char* hearts;  // nullptr: not checked
        int dashes;
        float charge_bar;  // below 0: no activable item
        bool shaking;
    };
    // The rows build on one another and must stay in this order. One hit takes 6 points to 5,
    // hence FFH; the shield then goes last, and the fake heart gained after it still shows before
    // it. From the activable on, hearts are no longer compared.
    const Row rows[] = {
        {"room start", [] {}, "FFF", 2, -1.0f, false},
        {"hit", [&] { player.hurt(1); }, "FFH", 2, -1.0f, false},
        {"shield gained", [&] { record.add_shield(); emit_refresh(); }, "FFHS", 2, -1.0f, false},
        {"fake heart gained", [&] { record.nb_fake_hearts = 1; emit_refresh(); }, "FFHKS", 2, -1.0f, false},
        {"dash used",
         [&] {
             // The direction is held for two frames before space, so the dash has somewhere to go;
             // the last frame lets the display catch up with the spent dash.
             room.press_key(Key::d);
             room.frames(2);
             room.press_key(Key::space);
             room.frames(1);
             room.release_key(Key::space);
             room.release_key(Key::d);
             room.frames(1);
         },
         "FFHKS", 1, -1.0f, false},
        {"dash recovered", [&] { room.step(Player::DASH_RESTORE_PERIOD); }, "FFHKS", 2, -1.0f, false},
        {"activable taken", [&] { (void)player.add_item(activable); }, nullptr, 2,
         ActivableIndicator::CHARGE_BAR_HEIGHT, true},
        {"activable used", [&] { player.use_activable_item(); }, nullptr, 2, 0.0f, false},
        {"item charged", [&] { record.activable_item_charges = 1; emit_refresh(); }, nullptr, 2,
         ActivableIndicator::CHARGE_BAR_HEIGHT / static_cast<float>(needed), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        row.happen();
        room.frames(1);
        if (row.hearts) {
            EXPECT_EQ(hearts_shown(hud, 0), row.hearts);
        }
        // The display and the player are both compared with the row, so a failure tells whether
        // the count itself or only its drawing is off.
        EXPECT_EQ(hud.dash_count_of(0), static_cast<size_t>(row.dashes));
        EXPECT_EQ(player.remaining_dashes, row.dashes);
        // A negative height marks the rows before any item is held. It differs from 0, which is an
        // item just used: there the bar is visible but empty.
        if (row.charge_bar < 0.0f) {
            EXPECT_FALSE(indicator.is_charge_bar_visible());
            EXPECT_EQ(indicator.get_activable_frame_color(), ActivableIndicator::DARKER);
        } else {
            EXPECT_TRUE(indicator.is_charge_bar_visible());
            EXPECT_FLOAT_EQ(indicator.get_charge_bar_height(), row.charge_bar);
            EXPECT_EQ(indicator.get_activable_frame_color(), ActivableIndicator::DARK);
        }
        // The item shakes on a full charge only: yes when just taken, no at 0 and no at one charge
        // of three.
        EXPECT_EQ(indicator.is_activable_shaking(), row.shaking);
    }
    EXPECT_EQ(hud.counter(3).get_text(), std::to_string(room.state().total_souls));

    // A blood drain shows on the last red heart only.
    record.hit_points = 3;
    // Three points over three containers give one full heart, one half and one empty. The last red
    // heart is therefore at index 1, not the last container.
    player.blood_drain_progression = 0.5;
    emit_refresh();
    ASSERT_EQ(hearts_shown(hud, 0), "FHEKS");
    const std::vector<Heart*> hearts = hud.hearts_of(0);
    EXPECT_FALSE(hearts[0]->is_blood_drain_shown());
    EXPECT_TRUE(hearts[1]->is_blood_drain_shown());
    // A progression of 0.5 on this half heart gives a height of 8.
    EXPECT_FLOAT_EQ(hearts[1]->get_blood_drain_height(), 8.0f);
    player.blood_drain_progression = 0.0;
    emit_refresh();
    // The hearts are fetched again after the refresh and not read through the earlier pointers,
    // which a rebuilt row would leave dangling.
    EXPECT_FALSE(hud.hearts_of(0)[1]->is_blood_drain_shown());
}

TEST(BattlefieldHud, FourPlayersFillTheFourCornersWithTheirOwnHeartsAndSteps) {
    test::RoomHarness room;
    // Slots: 8 and 4 hearts, a player without hearts, 5 slots of which one is a shield.
    std::vector<PlayerState> records = {hero(16), hero(8), hero(2), hero(8)};
    // Containers go to zero along with the points; with max_hit_points left at 2, an empty heart
    // would still be drawn.
    records[2].hit_points = 0;
    records[2].max_hit_points = 0;
    records[2].nb_shields = 2;
    records[2].nb_fake_hearts = 1;
    records[3].nb_shields = 1;
    room.new_run(records, quiet_room);
    Battlefield& arena = room.enter_room();
    room.frames(2);
    BattlefieldHud& hud = arena.hud();

    EXPECT_EQ(hearts_shown(hud, 0), "FFFFFFFF");
    EXPECT_EQ(hearts_shown(hud, 1), "FFFF");
    EXPECT_EQ(hearts_shown(hud, 2), "KSS") << "a player without hearts shows its fake hearts and shields";
    EXPECT_EQ(hearts_shown(hud, 3), "FFFFS");
    // Steps point from each corner toward the middle of the screen: positive x on the left,
    // negative on the right, positive y at the top, negative at the bottom.
    struct Corner {
        float hx, hy;
    } steps[] = {{62, 62}, {-62, 62}, {62, -62}, {-62, -62}};
    for (size_t corner = 0; corner < 4; ++corner) {
        SCOPED_TRACE(corner);
        EXPECT_FLOAT_EQ(hud.corner(corner).hx, steps[corner].hx);
        EXPECT_FLOAT_EQ(hud.corner(corner).hy, steps[corner].hy);
        EXPECT_TRUE(hud.corner(corner).indicator->is_visible());
        const std::vector<Heart*> hearts = hud.hearts_of(corner);
        ASSERT_FALSE(hearts.empty());
        EXPECT_EQ(hearts[0]->get_position(), Vec2{});
        // Rows hold four hearts. Only the first corner with 8 slots and the last with 5 reach a
        // second row.
        if (hearts.size() > 4) {
            // The second row starts over at the edge, one step toward the middle.
            EXPECT_EQ(hearts[4]->get_position(), (Vec2{0.0f, steps[corner].hy}));
            // The fourth heart ends the first row, three steps from the edge: 3 x 62 = 186, to the
            // left in the right-hand corners.
            EXPECT_EQ(hearts[3]->get_position(), (Vec2{3 * steps[corner].hx, 0.0f}));
        }
    }
    // The corners are at the four screen corners.
    EXPECT_LT(hud.corner(0).hearts->get_position().x, 100.0f);
    EXPECT_LT(hud.corner(0).hearts->get_position().y, 200.0f);
    EXPECT_GT(hud.corner(1).hearts->get_position().x, 1800.0f);
    EXPECT_GT(hud.corner(2).hearts->get_position().y, 900.0f);
    EXPECT_GT(hud.corner(3).hearts->get_position().x, 1800.0f);
    EXPECT_GT(hud.corner(3).hearts->get_position().y, 900.0f);
    // With a single heart row the first players' dashes come up a row; others never do.
    auto dash_y = [&](size_t corner) {
        // The first dash is enough to place the row. The cast is needed because children are held
        // as plain nodes, which have no position.
        return static_cast<Node2D*>(hud.corner(corner).dashes->get_children().front().get())->get_position().y;
    };
    EXPECT_FLOAT_EQ(dash_y(0), 0.0f) << "8 slots: two rows";
    EXPECT_FLOAT_EQ(dash_y(1), -62.0f) << "4 slots: one row";
    // The third player also has a single row, of three slots, yet its dashes stay at 0: the move
    // up applies to the top corners alone.
    EXPECT_FLOAT_EQ(dash_y(2), 0.0f);
}

TEST(BattlefieldHud, TwoPlayersLeaveTheOtherIndicatorsHidden) {
    test::RoomHarness room;
    room.new_run({hero(), hero()}, quiet_room);
    Battlefield& arena = room.enter_room();
    room.frames(2);
    EXPECT_TRUE(arena.hud().corner(1).indicator->is_visible());
    EXPECT_FALSE(arena.hud().corner(2).indicator->is_visible());
    EXPECT_FALSE(arena.hud().corner(3).indicator->is_visible());
    // Asking for a corner without a player gives an empty list and no failure.
    EXPECT_TRUE(arena.hud().hearts_of(2).empty());
}

TEST(BattlefieldHud, TheBossBarFollowsTheBossThatIsNotSpectralAndHidesForGoodAtZero) {
    test::RoomHarness room;
    room.new_run({hero()}, [](GameState& state) {
        state.level = 10;
        state.room_type = RoomType::boss;
    });
    Battlefield& arena = room.enter_room();
    room.step(3.0);
    ASSERT_EQ(arena.get_bosses().size(), 1u);
    Enemy& boss = *arena.get_bosses()[0].get();
    HealthBar& bar = arena.hud().boss_bar();
    EXPECT_TRUE(bar.is_visible());
    EXPECT_FLOAT_EQ(bar.get_bar_width(), HealthBar::BAR_WIDTH);
    // A share of the width in reals: a third gone leaves two thirds of 120.
    const int third = boss.max_hit_points / 3;
    // Integer division may round the third down, so the expected width is worked out from the
    // damage really dealt and not from a fixed 80.
    boss.hurt({.damage = third});
    room.frames(1);
    EXPECT_NEAR(bar.get_bar_width(), 120.0 * (boss.max_hit_points - third) / boss.max_hit_points, 1e-3);

    // The bar's own rule, with a spectral pair: the one that is not spectral shows.
    BattlefieldHud& hud = arena.hud();
    test::TestEnemy* double_one = arena.entities().add_child(make_node<test::TestEnemy>());
    double_one->is_spectral = true;
    double_one->max_hit_points = 1000;
    double_one->hit_points = 100;
    // The spectral enemy stands first in the list, so picking the first entry would show 100 of
    // 1000. The bar must pass over it to the boss.
    hud.update_boss_health_bar({WeakRef<Enemy>(double_one), WeakRef<Enemy>(&boss)});
    EXPECT_NEAR(bar.get_bar_width(), 120.0 * boss.hit_points / boss.max_hit_points, 1e-3);
    hud.update_boss_health_bar({WeakRef<Enemy>(double_one)});
    // 100 of 1000 points over a width of 120 gives 12.
    EXPECT_NEAR(bar.get_bar_width(), 12.0, 1e-3) << "the spectral one once it is alone";

    // Reaching zero hides the bar for the rest of the room. The later 5 of 10 would otherwise
    // bring it back after the boss is beaten.
    bar.set_hit_points(0, 1);
    EXPECT_FALSE(bar.is_visible());
    bar.set_hit_points(5, 10);
    EXPECT_FALSE(bar.is_visible()) << "nothing shows it again in the room";
}

TEST(HealthBar, DividesAsRealsAndNeverOverflows) {
    test::RoomHarness room;
    // The bar is never added to a tree, so its width has to be set within set_hit_points and
    // cannot wait for a frame.
    HealthBar bar;
    const struct {
        int h, m;
        float width;
    } cases[] = {{1, 600, 0.2f}, {599, 600, 119.8f}, {2, 3, 80.0f}, {7, 5, 120.0f}};
    // The width is 120 x h / m: 1 of 600 gives 0.2, where integer division would give 0, and 2 of
    // 3 gives 80. Points above the maximum are clamped, so 7 of 5 stays at 120 instead of reaching
    // 168.
    for (const auto& c : cases) {
        bar.set_hit_points(c.h, c.m);
        EXPECT_NEAR(bar.get_bar_width(), c.width, 1e-3) << c.h << "/" << c.m;
    }
}

TEST(BattlefieldHud, TheFadeLeavesADisplayHiddenMeanwhileHidden) {
    test::RoomHarness room;
    room.new_run({hero()}, quiet_room);
    Battlefield& arena = room.enter_room();
    room.frames(2);
    event_bus().hide_ui.emit();
    // The hiding fade ends within these 0.2 s, and the display is made invisible by then, not just
    // transparent.
    room.step(0.2);
    EXPECT_FALSE(arena.is_hud_visible());
    event_bus().display_ui.emit();
    // Showing works the other way round: the display is visible at once, and the colour fades in
    // afterwards until it is back to white.
    EXPECT_TRUE(arena.is_hud_visible());
    room.step(0.2);
    EXPECT_TRUE(arena.is_hud_visible());
    EXPECT_EQ(arena.hud().color_fade().get_modulate(), Color::WHITE);

    event_bus().display_ui.emit();
    arena.hud().set_visible(false);  // a door taken meanwhile
    // The fade in completes here. Its end must not make the display visible again, or it would
    // override whoever hid it during the fade.
    room.step(0.2);
    EXPECT_FALSE(arena.is_hud_visible());
}

TEST(DarkenedLabel, StaysWhileAnyPlayerIsNearAndGoesWithTheLastOrAForcedFade) {
    test::RoomHarness room;
    room.new_run({hero()}, quiet_room);
    Battlefield& arena = room.enter_room();
    DarkenedLabel* label = arena.entities().add_child(make_node<DarkenedLabel>());
    label->set_text("SIGN_DESCRIPTION");
    EXPECT_FALSE(label->is_visible());
    // Each fade-in raises a counter and each fade-out lowers it; the label leaves when the count
    // is back at zero.
    label->fade_in(1);
    label->fade_in(2);
    room.step(0.3);
    EXPECT_TRUE(label->is_visible());
    label->fade_out();
    room.step(0.3);
    EXPECT_TRUE(label->is_visible()) << "the second player still stands there";
    label->fade_out();
    room.step(0.3);
    EXPECT_FALSE(label->is_visible());
    label->fade_out();
    // A fade-out too many stays at 0. A count of -1 would swallow the next fade-in, and the label
    // would not appear for that player.
    EXPECT_EQ(label->get_fade_counter(), 0);

    label->fade_in(1);
    label->fade_in(1);
    room.step(0.3);
    // A forced fade ignores the count: two fade-ins are pending, yet this single call hides the
    // label.
    label->fade_out(true);
    room.step(0.3);
    EXPECT_FALSE(label->is_visible());

    // An item sets the text to its translation key and picks the tag from its kind: activable,
    // single use or none.
    label->set_item(item_id_v<HealItem>);
    EXPECT_EQ(label->get_text(), "ITEM_38");
    EXPECT_TRUE(label->is_tag_shown());
    EXPECT_EQ(label->get_tag(), "ACTIVABLE_TAG");
    label->set_item(item_id_v<SingleUseRerollItem>);
    EXPECT_EQ(label->get_tag(), "SINGLE_USE_TAG");
    label->set_item(item_id_v<ShieldItem>);
    // The same label carried a tag just before, so an item without one must take the old tag away.
    EXPECT_FALSE(label->is_tag_shown());
}

}  // namespace
}  // namespace qv
