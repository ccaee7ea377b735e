/*
 * Checks warnings, a beam turret, black holes, blood drains and a bomb in a small arena, frame by
 * frame. Effects are placed with or without an owner, which can decide whom they hurt or pull.
 * Results are read from outside: hits kept by a counting enemy, hearts in the player's record,
 * weak references that turn invalid, and signals on the event bus to which the tests connect their
 * own handlers. Sixty frames make one second of world time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../weapon/impact_fixture.hpp"
#include "effects/black_hole.hpp"
#include "effects/blood_drain.hpp"
#include "effects/circle_warning_effect.hpp"
#include "effects/giant_beam_turret.hpp"
#include "effects/huge_bomb_effect.hpp"
#include "effects/inverted_circle_warning_effect.hpp"
#include "effects/line_warning_effect.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

using test::CountingEnemy;

class WarningsAndEffectsTest : public test::ImpactFixture {
protected:
    // Takes an effect the caller has already set up, so its owner is known before add_child brings
    // it into the arena. The arena then owns it and the returned pointer is borrowed.
    template <typename T>
    T* place(std::unique_ptr<T> effect, Vec2 at) {
        effect->set_position(at);
        return arena_->effects().add_child(std::move(effect));
    }

    test::TestEnemy* owner_enemy(Vec2 at = {950, 750}) {
        auto* enemy = arena_->add_child(make_node<test::TestEnemy>());
        enemy->set_position(at);
        return enemy;
    }
};

TEST_F(WarningsAndEffectsTest, AWarningsHoldStopsWhileTheWorldIsPausedAndItGoesWithItsEnemy) {
    WeakRef<CircleWarningEffect> circle(place(make_node<CircleWarningEffect>(), {300, 300}));
    frames(10);
    {
        PauseHold hold = tree().hold_pause();
        for (int i = 0; i < 5 * 60; ++i) frames(1);
        EXPECT_TRUE(circle.is_valid()) << "5 s paused: still shown";
    }
    // With the 10 frames before the pause this makes 70, about 1.17 s, and the next 30 reach 1.67
    // s, past the 1.5 s of hold and fade. The 300 paused frames add nothing.
    frames(60);
    EXPECT_TRUE(circle.is_valid()) << "1.2 s of world time";
    frames(30);
    EXPECT_FALSE(circle.is_valid()) << "1.3 s hold, 0.2 s fade out";

    Enemy* enemy = owner_enemy();
    Enemy* other = owner_enemy({100, 700});
    WeakRef<CircleWarningEffect> mine(place(make_node<CircleWarningEffect>(enemy), {300, 300}));
    WeakRef<InvertedCircleWarningEffect> zone(place(make_node<InvertedCircleWarningEffect>(enemy), {300, 300}));
    WeakRef<CircleWarningEffect> theirs(place(make_node<CircleWarningEffect>(other), {300, 300}));
    // 2.5 s is longer than a plain circle's 1.5 s, but the inverted one is still looping, so its
    // end below comes from the signal.
    frames(150);
    EXPECT_TRUE(zone.is_valid()) << "in mid-loop";
    event_bus().enemy_death.emit(enemy->get_global_position(), *enemy);
    frames(1);
    EXPECT_FALSE(zone.is_valid());
    EXPECT_TRUE(theirs.is_valid() || !mine.is_valid());
    EXPECT_FALSE(mine.is_valid());
}

TEST_F(WarningsAndEffectsTest, ALineWarningStopsAtTheFirstWallOnceAndForAll) {
    arena_->add_wall(Rect2(700, 0, 20, 800));
    auto* checked = place(make_node<LineWarningEffect>(nullptr, Vec2{1, 0}), {500, 400});
    // The last argument turns the wall check off, so this line keeps its full 470 px although the
    // same wall stands 200 px away.
    auto* free_line = place(make_node<LineWarningEffect>(nullptr, Vec2{1, 0}, 50.0, 470.0, false), {500, 300});
    frames(1);
    // The end is relative to the effect: the wall's near face at 700 less the start at 500 gives
    // 200.
    EXPECT_NEAR(checked->get_end_pos().x, 200.0f, 0.5f);
    // From x = 100 the wall is 600 px away, so an end still at 200 shows that the search is not
    // repeated.
    checked->set_position({100, 400});
    frames(1);
    EXPECT_NEAR(checked->get_end_pos().x, 200.0f, 0.5f) << "a later move does not lengthen it";
    EXPECT_EQ(free_line->get_end_pos(), (Vec2{470.0f, 0.0f}));
    EXPECT_EQ(checked->warning_color(0.2f, 0.1f), WarningEffect::BASE_COLOR.with_alpha(0.2f)) << "no enemy: red";
}

TEST_F(WarningsAndEffectsTest, TheInvertedCircleHurtsOutsideItFromTwoSecondsOnUnlessItsEnemyIsSpectral) {
    Player* inside = make_player({300, 300});
    Enemy* enemy = owner_enemy();
    std::vector<int> beats;
    std::vector<size_t> safe_counts;
    int frame = 0;
    // The signal carries the players to spare, here the one standing in the circle. The handler
    // reads the frame counter by reference, which is why the loops below advance that same
    // variable.
    event_bus().hurt_all_players_except.connect(nullptr, [&](const std::vector<Player*>& safe) {
        beats.push_back(frame);
        safe_counts.push_back(safe.size());
        if (!safe.empty()) {
            EXPECT_EQ(safe[0], inside);
        }
    });
    place(make_node<InvertedCircleWarningEffect>(enemy), {300, 300});
    // Stops at frame 114, 1.9 s, just before the circle starts to hurt at 2 s.
    for (; frame < 114; ++frame) frames(1);
    enemy->set_spectral(true);
    for (; frame < 200; ++frame) frames(1);
    EXPECT_TRUE(beats.empty()) << "spectral since 1.9 s";
    enemy->set_spectral(false);
    for (; frame < 300; ++frame) frames(1);
    ASSERT_GE(beats.size(), 3u);
    // Beats are about 27 frames apart, so the first one after frame 200 must fall within the next
    // 28.
    EXPECT_LE(beats[0] - 200, 28) << "the first check after it turns back";
    for (size_t i = 1; i < beats.size(); ++i) EXPECT_NEAR(beats[i] - beats[i - 1], 27, 2);
    for (size_t count : safe_counts) EXPECT_EQ(count, 1u);
}

TEST_F(WarningsAndEffectsTest, TheTurretsDamageGrowsWithTheSquareOfTheLevel) {
    // The expected damage is 100 x level x level x roll: level 3 with 0.9 gives 100 x 9 x 0.9 =
    // 810, and level 5 with 1.1 gives 2750.
    struct Case {
        int64_t level;
        double roll;
        int damage;
    } cases[] = {{3, 0.9, 810}, {3, 1.1, 990}, {5, 0.9, 2250}, {5, 1.1, 2750}, {1, 1.0, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(GiantBeamTurret::enemy_damage(c.level, c.roll), c.damage) << c.level << " " << c.roll;
    }
}

// An item's turret (no owner) hurts enemies, never players; the banker's hurts players, never
// enemies.
TEST_F(WarningsAndEffectsTest, TheBeamTurretHurtsOnlyTheSideItsOwnerFights) {
    for (bool banker : {false, true}) {
        Player* player = make_player({600, 368});
        const int64_t hearts = record().hit_points;
        CountingEnemy* enemy = add_enemy({700, 368});
        auto turret = make_node<GiantBeamTurret>();
        // Set before the turret is placed. The owner stands far from the player and the enemy that
        // the beam is to sweep over.
        if (banker) turret->enemy = owner_enemy({100, 760});
        WeakRef<GiantBeamTurret> alive(place(std::move(turret), {0, 0}));
        bool fired = false;
        // Validity is tested before each is_firing() call, because the turret frees itself during
        // a frame. The 8 s limit only keeps a turret that never ends from hanging the test.
        for (int i = 0; i < 8 * 60 && alive.is_valid(); ++i) {
            fired = fired || alive->is_firing();
            frames(1);
        }
        EXPECT_TRUE(fired) << banker;
        EXPECT_FALSE(alive.is_valid()) << "gone after its sweep";
        if (banker) {
            EXPECT_TRUE(enemy->hits.empty()) << "the banker's beam spares enemies";
            EXPECT_LT(record().hit_points, hearts);
        } else {
            EXPECT_GT(enemy->hits.size(), 3u);
            EXPECT_EQ(record().hit_points, hearts) << "an item's beam never hurts a player";
        }
        // Clears this round's player and enemy, so that the next round does not run with two of
        // each.
        player->queue_free();
        enemy->queue_free();
        frames(1);
    }
}

TEST_F(WarningsAndEffectsTest, ABlackHoleGivesBackEveryPointItAdds) {
    int enemy_points = 0;
    int player_points = 0;
    auto& hub = event_bus();
    // Each add raises a counter and each remove lowers it, so 0 at the end means that as many
    // points were taken back as were given out.
    hub.add_enemy_attraction_point.connect(nullptr, [&](Vec2) { ++enemy_points; });
    hub.remove_enemy_attraction_point.connect(nullptr, [&](Vec2) { --enemy_points; });
    hub.add_player_attraction_point.connect(nullptr, [&](Vec2) { ++player_points; });
    hub.remove_player_attraction_point.connect(nullptr, [&](Vec2) { --player_points; });

    auto owned = make_node<BlackHole>();
    owned->player = make_player({50, 50});
    WeakRef<BlackHole> player_hole(place(std::move(owned), {300, 300}));
    Enemy* enemy = owner_enemy();
    auto hostile = make_node<BlackHole>();
    hostile->enemy = enemy;
    WeakRef<BlackHole> enemy_hole(place(std::move(hostile), {600, 300}));
    EXPECT_EQ(enemy_points, 1) << "a player's hole pulls enemies";
    EXPECT_EQ(player_points, 1);
    // The counters are read with no frame in between, so the hole must react within set_spectral()
    // itself.
    enemy->set_spectral(true);
    EXPECT_EQ(player_points, 0) << "lets go while its enemy is spectral";
    enemy->set_spectral(false);
    EXPECT_EQ(player_points, 1);
    for (int i = 0; i < 10 * 60 && (player_hole.is_valid() || enemy_hole.is_valid()); ++i) frames(1);
    EXPECT_FALSE(player_hole.is_valid());
    EXPECT_EQ(enemy_points, 0);
    EXPECT_EQ(player_points, 0);
}

TEST_F(WarningsAndEffectsTest, OverlappingDrainsCountAnEnemyTwiceAndGiveTheCountBackWhenItDies) {
    Player* vampire = make_player({50, 50});
    CountingEnemy* enemy = add_enemy({300, 300});
    // Zones at 290 and 310 both cover the enemy at 300, so each adds one to the vampire's count
    // and lands its own hit.
    for (float x : {290.0f, 310.0f}) {
        auto drain = make_node<BloodDrain>();
        drain->player = vampire;
        place(std::move(drain), {x, 300.0f});
    }
    frames(2);
    EXPECT_EQ(vampire->nb_enemies_blood_drain, 2);
    ASSERT_EQ(enemy->hits.size(), 2u);
    EXPECT_EQ(enemy->hits[0].bleeding_damage, 20);
    // The zones live on after their target, so each must take back the one it added when the enemy
    // leaves.
    enemy->queue_free();
    frames(1);
    EXPECT_EQ(vampire->nb_enemies_blood_drain, 0);
    // A second enemy brings the count to 2 again, this time to be given back when the zones
    // themselves run out within 3 s.
    CountingEnemy* next = add_enemy({300, 300});
    frames(2);
    EXPECT_EQ(vampire->nb_enemies_blood_drain, 2);
    for (int i = 0; i < 3 * 60; ++i) frames(1);
    EXPECT_EQ(vampire->nb_enemies_blood_drain, 0) << "the zones' end gives the count back";
    (void)next;
}

TEST_F(WarningsAndEffectsTest, AHugeBombWithoutAHolderFreesItselfWithoutABlast) {
    make_player({50, 50});
    arena_->players.emplace_back(arena_->get_node_as<Player>("Player"));
    // The enemy stands at the bomb's very centre, so an empty hit list means that there was no
    // blast, not that it missed.
    CountingEnemy* enemy = add_enemy({300, 300});
    WeakRef<HugeBombEffect> bomb(place(make_node<HugeBombEffect>(), {300, 300}));
    frames(1);
    EXPECT_FALSE(bomb.is_valid());
    EXPECT_TRUE(enemy->hits.empty());
}

}  // namespace
}  // namespace qv
