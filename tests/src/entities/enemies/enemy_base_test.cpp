/*
 * Drives a scripted enemy through simulated time and checks what the base enemy does with its step
 * list, phases, movement, collision layer and teleports. Most tests build the enemy through
 * add_enemy, whose callback fills in fields and steps before the enemy is placed, because
 * placement already scales hit points and starts the first step. Actions made by note() append to
 * the enemy's event log, so a test can compare the order of names after letting time pass. Phase
 * changes are simulated by writing the phase counter directly; the hooks then run at the next step
 * boundary. Layer changes and frees need one more frame before they can be observed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/os.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/enemies/enemy_anim_tree.hpp"
#include "engine/render/sprite.hpp"
#include "enemy_fixture.hpp"
#include "utils/collision_layers.hpp"

namespace qv {
namespace {

using test::EnemyTest;
using test::ScriptedEnemy;

using Names = std::vector<std::string>;

TEST_F(EnemyTest, HitPointsScaleOnceByPlayersDifficultyAndTouchMode) {
    struct Case {
        int players;
        DifficultyLevel difficulty;
        bool touch;
        int base;
        int expected;
    } cases[] = {
        {1, DifficultyLevel::medium, false, 600, 619},  // 600 x (0.7 + 1 / 3.0) falls just short of 620
        {2, DifficultyLevel::medium, false, 600, 820},
        {4, DifficultyLevel::extreme, false, 600, static_cast<int>(static_cast<int>(600 * (0.7 + 4 / 3.0)) * 1.6)},
        {1, DifficultyLevel::simple, false, 600, 412},
        {1, DifficultyLevel::easier, false, 600, 412},
        {1, DifficultyLevel::hard, false, 600, static_cast<int>(619 * 1.3)},
        {1, DifficultyLevel::medium, true, 600, 515},
        {3, DifficultyLevel::medium, false, 100, 170},
    };
    for (const Case& c : cases) {
        // A world of its own for each case keeps the player count exact. Players must be in it,
        // and the difficulty set, before the enemy is added, since the scaled value is expected as
        // soon as add_child returns.
        test::PlayerHarness world;
        for (int i = 0; i < c.players; ++i) world.add_player();
        world.services().game().state.difficulty_level = c.difficulty;
        if (c.touch) OS::set_name_override("Android");
        auto enemy = make_node<ScriptedEnemy>();
        enemy->max_hit_points = c.base;
        auto* placed = world.arena().add_child(std::move(enemy));
        // The override is global, so it is dropped before any expectation can end the case. By now
        // the enemy has been placed and has taken touch mode into account.
        OS::reset_overrides();
        EXPECT_EQ(placed->max_hit_points, c.expected) << c.players << " players, touch " << c.touch;
        EXPECT_EQ(placed->hit_points, c.expected);
        // A further frame gives a repeated scaling the chance to show: a second pass would move
        // the value away from the expected one.
        world.frames(1);
        EXPECT_EQ(placed->max_hit_points, c.expected) << "scaled once";
    }
}

// Steps of 0.5 s: which actions ran by when.
TEST_F(EnemyTest, StepListsRunTheirActionsInTurnAndStartOverAtTheEnd) {
    // Each case lists the step durations, the time to let pass and the names expected by then.
    // With 0.5 s steps, 1.7 s holds starts at 0, 0.5, 1.0 and 1.5 but only three ends. In the last
    // case the second step runs from 0.5 to 2.5, so at 2.2 it has started and not ended.
    struct Case {
        const char* name;
        std::vector<double> durations;
        double seconds;
        Names expected;
    } cases[] = {
        {"one step restarts itself", {0.5}, 1.7, {"start 0", "end 0", "start 0", "end 0", "start 0", "end 0", "start 0"}},
        {"three steps cycle", {0.5, 0.5, 0.5}, 1.7,
         {"start 0", "end 0", "start 1", "end 1", "start 2", "end 2", "start 0"}},
        {"a long step holds the cycle", {0.5, 2.0}, 2.2, {"start 0", "end 0", "start 1"}},
    };
    for (const Case& c : cases) {
        auto* enemy = add_enemy({500, 200}, [&](ScriptedEnemy& e) {
            for (size_t i = 0; i < c.durations.size(); ++i) {
                e._patterns.push_back(e._wait_pattern(c.durations[i], e.note("start " + std::to_string(i)),
                                                      e.note("end " + std::to_string(i))));
            }
        });
        harness.step(c.seconds);
        Names seen = enemy->names();
        // Placement logs an event of its own just after the first step has started. It is taken
        // out here because only the order of the steps matters.
        std::erase(seen, "placed");
        EXPECT_EQ(seen, c.expected) << c.name;
        enemy->queue_free();
        harness.frames(1);
    }
}

TEST_F(EnemyTest, StepDurationsAreDrawnBetweenTheirBounds) {
    auto* enemy = add_enemy({500, 200}, [](ScriptedEnemy& e) {
        // The arguments are the shortest and longest duration, a function giving the direction,
        // and the action run at the start. A zero direction keeps the enemy where it is, so only
        // the timing is under test.
        e._patterns.push_back(EnemyPattern(0.4, 0.8, [] { return Vec2{}; }, e.note("start")));
    });
    // Steps of at most 0.8 s give roughly 25 starts in 20 s, well above the 20 demanded below.
    // That many draws make it very unlikely that all durations fall within 0.15 s of each other.
    harness.step(20.0);
    std::vector<double> starts;
    for (const auto& event : enemy->events) {
        if (event.what == "start") starts.push_back(event.at);
    }
    ASSERT_GT(starts.size(), 20u);
    // Both extremes start outside the possible range, so the first gap replaces them. The gap
    // between two starts equals the length of the earlier step, as the single step follows itself
    // without a pause. The small margins below allow for steps that begin on a frame rather than
    // at the exact moment.
    double shortest = 10.0, longest = 0.0;
    for (size_t i = 1; i < starts.size(); ++i) {
        shortest = std::min(shortest, starts[i] - starts[i - 1]);
        longest = std::max(longest, starts[i] - starts[i - 1]);
    }
    EXPECT_GE(shortest, 0.4 - 0.02);
    EXPECT_LE(longest, 0.8 + 0.04);
    EXPECT_GT(longest - shortest, 0.15) << "the durations vary";
}

TEST_F(EnemyTest, ASpectralDoubleStartsAThirdOfTheWayIntoItsSteps) {
    // The first index is the step count divided by three, rounded down: 9 / 3 = 3, 3 / 3 = 1, and
    // 2 / 3 = 0, so a short list still starts at a valid step.
    for (auto [count, first] : {std::pair{9, 3}, std::pair{2, 0}, std::pair{3, 1}}) {
        auto* enemy = add_enemy({500, 200}, [count = count](ScriptedEnemy& e) {
            e.is_spectral_duplicate = true;
            for (int i = 0; i < count; ++i) e._patterns.push_back(e._wait_pattern(1.0, e.note("start " + std::to_string(i))));
        });
        // The first step starts during placement, so its event is already at the front of the log
        // without any time passing.
        EXPECT_EQ(enemy->events.front().what, "start " + std::to_string(first)) << count << " steps";
        enemy->queue_free();
        harness.frames(1);
    }
}

TEST_F(EnemyTest, APreviewWalksInPlaceAndRunsNothingOfItsOwn) {
    auto* enemy = add_enemy({500, 200}, [](ScriptedEnemy& e) {
        e.is_preview = true;
        // The step would move the enemy and log an event if it ran. With a player in the world to
        // walk toward, an unchanged position really shows that the preview suppresses its steps.
        e._patterns.push_back(e._move_pattern(0.2, 0.2, e.note("start")));
    });
    harness.add_player({}, {100, 200});
    harness.step(1.0);
    EXPECT_TRUE(enemy->events.empty()) << "no step and no placement extras";
    EXPECT_EQ(enemy->get_global_position(), Vec2(500, 200));
    EXPECT_EQ(enemy->get_move_state(), Enemy::MOVE);
    EXPECT_FALSE(enemy->is_looking_left());
    // The walk animation is fully blended in although the position never changes, which is what
    // makes it walk in place.
    EXPECT_DOUBLE_EQ(enemy->get_anim_tree().get_movement_blend(), 1.0);
}

TEST_F(EnemyTest, MovementFollowsTheStepAttractionAndSlowing) {
    // The player shares the walker's height, so the whole movement lies along x and can be
    // compared directly with the speed.
    harness.add_player({}, {900, 100});
    auto* walker = add_enemy({100, 100}, [](ScriptedEnemy& e) { e._patterns.push_back(e._move_pattern(100, 100)); });
    auto* still = add_enemy({100, 700}, [](ScriptedEnemy& e) { e._patterns.push_back(e._wait_pattern(100)); });
    harness.step(1.0);
    EXPECT_NEAR(walker->get_global_position().x, 150.0f, 2.0f) << "50 px a second toward the player";
    EXPECT_EQ(walker->get_move_state(), Enemy::MOVE);
    EXPECT_EQ(still->get_global_position(), Vec2(100, 700));
    EXPECT_EQ(still->get_move_state(), Enemy::IDLE);

    // An attraction point alone moves the standing one, and slowing does not slow the pull.
    still->slowed_down = true;
    // The standing enemy has a zero direction from its step, so any movement now comes from the
    // attraction. Covering more than 40 px in half a second means over 80 px a second, far above
    // the 20 px a second of a slowed walk.
    event_bus().add_enemy_attraction_point.emit(Vec2{300, 700});
    harness.step(0.5);
    EXPECT_GT(still->get_global_position().x, 100.0f + 40.0f);
    EXPECT_EQ(still->get_move_state(), Enemy::MOVE);

    // Slowed, the walker covers 0.4 of its way.
    walker->slowed_down = true;
    // Measured from the current position because the walker has moved on since the first check.
    // Slowed, it should cover 0.4 x 50 = 20 px in the next second.
    float from = walker->get_global_position().x;
    harness.step(1.0);
    EXPECT_NEAR(walker->get_global_position().x - from, 20.0f, 2.0f);
}

// The charge takes its direction from the running step, so that direction has to be known before
// the start action calls _charge. The end action must call _stop_charge, which resets the state
// and clears the stored direction; the wait step that follows then shows the enemy idle.
TEST_F(EnemyTest, AChargeKeepsItsStateAndDirectionUntilItStops) {
    harness.add_player({}, {900, 400});
    auto* enemy = add_enemy({100, 400}, [](ScriptedEnemy& e) {
        e.slowed_down = true;
        e._patterns.push_back(EnemyPattern(0.5, 0.5, [&e] { return e._get_direction_to_nearest_player(); },
                                           [&e] { e._charge(); }, [&e] { e._stop_charge(); }));
        e._patterns.push_back(e._wait_pattern(5.0));
    });
    // No time has passed yet: the first step's start action runs as part of placement, so the
    // charge is already under way.
    EXPECT_EQ(enemy->get_move_state(), Enemy::CHARGE);
    harness.step(0.25);
    EXPECT_EQ(enemy->get_move_state(), Enemy::CHARGE) << "moving does not turn a charge into a walk";
    // Slowed: 0.4 x 350 px a second.
    EXPECT_NEAR(enemy->get_global_position().x, 100.0f + 0.25f * 140.0f, 3.0f);
    // This brings the time to 0.75 s, past the end of the 0.5 s charge step and inside the wait
    // that follows.
    harness.step(0.5);
    EXPECT_EQ(enemy->get_move_state(), Enemy::IDLE);
    EXPECT_TRUE(enemy->get_charge_direction().is_zero());

    // With nowhere to go, no charge starts.
    auto* idle = add_enemy({100, 700}, [](ScriptedEnemy& e) {
        e._patterns.push_back(EnemyPattern(1.0, 1.0, [] { return Vec2{}; }, [&e] { e._charge(); }));
    });
    EXPECT_EQ(idle->get_move_state(), Enemy::IDLE);
    EXPECT_TRUE(idle->get_charge_direction().is_zero());
}

// The checks fall at 0.25, 0.75 and 1.25 s, the middle of each 0.5 s step, so none depends on the
// exact frame in which a step changes. The downward step comes between left and right to show that
// a zero x leaves the last facing in place.
TEST_F(EnemyTest, FacingFollowsTheSignOfTheDirection) {
    auto* enemy = add_enemy({500, 400}, [](ScriptedEnemy& e) {
        e._patterns.push_back(EnemyPattern(0.5, 0.5, [] { return Vec2{-1, 0}; }));
        e._patterns.push_back(EnemyPattern(0.5, 0.5, [] { return Vec2{0, 1}; }));
        e._patterns.push_back(EnemyPattern(0.5, 0.5, [] { return Vec2{1, 0}; }));
    });
    harness.step(0.25);
    EXPECT_TRUE(enemy->is_looking_left());
    harness.step(0.5);
    EXPECT_TRUE(enemy->is_looking_left()) << "zero x keeps the facing";
    harness.step(0.5);
    EXPECT_FALSE(enemy->is_looking_left());
}

// Phases: the damage side raises the phase; the step boundary runs the hooks.
TEST_F(EnemyTest, TwoPhasesPassedInOneStepRunBothHooksInOrder) {
    auto* boss = add_enemy({500, 200}, [](ScriptedEnemy& e) {
        e._nb_phases = 3;
        e._patterns.push_back(e._wait_pattern(1.0, e.note("step")));
    });
    // Jumps from phase 1 straight to 3, as if two phases had been passed within one step. The
    // boundary at 1.0 s must run the hook once for each phase skipped, before the next step
    // starts, and bring _previous_phase up to date.
    boss->_current_phase = 3;
    harness.step(1.1);
    Names expected{"step", "placed", "phase 2", "phase 3", "step"};
    EXPECT_EQ(boss->names(), expected);
    EXPECT_EQ(boss->_previous_phase, 3);
}

TEST_F(EnemyTest, PhaseHooksReplaceAppendOrActInTheRunningSteps) {
    // Replace: the new list waits for the next wrap, after the last step.
    auto* replacing = add_enemy({200, 200}, [](ScriptedEnemy& e) {
        e._nb_phases = 2;
        e._patterns.push_back(e._wait_pattern(1.0, e.note("a")));
        e._patterns.push_back(e._wait_pattern(1.0, e.note("b")));
        e.on_new_phase = [](ScriptedEnemy& self, int) { self._new_patterns.push_back(self._wait_pattern(1.0, self.note("new"))); };
    });
    // Append: the cycle grows at once.
    auto* appending = add_enemy({400, 200}, [](ScriptedEnemy& e) {
        e._nb_phases = 2;
        e._patterns.push_back(e._wait_pattern(1.0, e.note("a")));
        e._patterns.push_back(e._wait_pattern(1.0, e.note("b")));
        e.on_new_phase = [](ScriptedEnemy& self, int) { self._patterns.push_back(self._wait_pattern(1.0, self.note("extra"))); };
    });
    // In-action: the same step reads the phase when it runs.
    auto* reading = add_enemy({600, 200}, [](ScriptedEnemy& e) {
        e._nb_phases = 2;
        // The action looks up the phase each time it runs instead of storing it when the step is
        // built. That is why the same step reports phase 1 at first and phase 2 after the
        // boundary.
        e._patterns.push_back(e._wait_pattern(1.0, [&e] { e.events.push_back({"fires in phase " + std::to_string(e._current_phase), e.now}); }));
    });
    harness.step(0.5);
    for (ScriptedEnemy* boss : std::initializer_list<ScriptedEnemy*>{replacing, appending, reading}) boss->_current_phase = 2;
    harness.step(4.0);
    EXPECT_EQ(replacing->names(), Names({"a", "placed", "phase 2", "b", "new", "new", "new"}));
    EXPECT_EQ(appending->names(), Names({"a", "placed", "phase 2", "b", "extra", "a", "b"}));
    EXPECT_EQ(reading->names(), Names({"fires in phase 1", "placed", "phase 2", "fires in phase 2", "fires in phase 2",
                                       "fires in phase 2", "fires in phase 2"}));
}

// At the 2.0 s boundary the wrap comes first and finds no replacement list, and only then does the
// hook fill it. The old steps therefore play one more full round, "a" at 2 and "b" at 3, and "new"
// starts at 4. A hook that needs an immediate change cannot rely on _new_patterns here.
TEST_F(EnemyTest, APhaseReachedInTheLastStepWrapsBeforeTheHookFillsTheNewList) {
    auto* boss = add_enemy({500, 200}, [](ScriptedEnemy& e) {
        e._nb_phases = 2;
        e._patterns.push_back(e._wait_pattern(1.0, e.note("a")));
        e._patterns.push_back(e._wait_pattern(1.0, e.note("b")));
        e.on_new_phase = [](ScriptedEnemy& self, int) { self._new_patterns.push_back(self._wait_pattern(1.0, self.note("new"))); };
    });
    harness.step(1.5);
    boss->_current_phase = 2;  // during "b", the last step
    harness.step(3.0);
    EXPECT_EQ(boss->names(), Names({"a", "placed", "b", "phase 2", "a", "b", "new"}));
}

TEST_F(EnemyTest, PauseStopsTheStepsTheirActionsAndMovement) {
    harness.add_player({}, {900, 400});
    auto* enemy = add_enemy({100, 400}, [](ScriptedEnemy& e) {
        e._patterns.push_back(e._move_pattern(0.5, 0.5, [&e] {
            e.events.push_back({"fan", e.now});
            e._fire_angle(10, false, nullptr, {1, 0}, 0.1);
        }));
    });
    // Counted after placement, when the first step has already started. The later check that more
    // projectiles existed at the pause than here shows that the pause caught the enemy with its
    // shooting begun.
    size_t before = harness.arena().projectile_count();
    harness.frames(1);
    // The hold keeps the whole tree paused until it is released. Position, projectiles and events
    // are read after it is taken, so the three seconds that follow must leave all of them
    // unchanged.
    PauseHold hold = harness.tree().hold_pause();
    Vec2 where = enemy->get_global_position();
    size_t fired = harness.arena().projectile_count();
    size_t steps = enemy->events.size();
    harness.step(3.0);
    EXPECT_EQ(enemy->get_global_position(), where);
    EXPECT_EQ(harness.arena().projectile_count(), fired);
    EXPECT_EQ(enemy->events.size(), steps);
    hold.release();
    // Long enough for at least two more 0.5 s steps, so new shots, new events and movement must
    // all appear once the pause is gone.
    harness.step(1.2);
    EXPECT_GT(harness.arena().projectile_count(), fired);
    EXPECT_GT(fired, before);
    EXPECT_GT(enemy->events.size(), steps);
    EXPECT_GT(enemy->get_global_position().x, where.x);
}

// The step repeats every 0.3 s while its actions take longer, so several of them overlap by the
// time the enemy is freed. All its pending waits must go with it: one that resumed later would
// work on an enemy that no longer exists.
TEST_F(EnemyTest, FreeingAnEnemyMidActionLeavesNoWaitBehind) {
    harness.add_player({}, {900, 400});
    auto* enemy = add_enemy({100, 400}, [](ScriptedEnemy& e) {
        e._patterns.push_back(e._wait_pattern(0.3, [&e] {
            e._fire_stairs(10, nullptr, {1, 0});
            e._long_fire(nullptr, 5.0, true, {1, 0});
            e._teleport_to({500, 500});
            e._add_shield_assists();
        }));
    });
    harness.step(1.0);
    EXPECT_GT(enemy->tasks().running_count(), 3u);
    enemy->queue_free();
    // Its warnings are effects of their own, with holds of their own.
    for (const auto& effect : harness.arena().effects().get_children()) effect->queue_free();
    harness.frames(1);
    EXPECT_EQ(harness.tree().pending_wait_count(), 0u);
    // Runs past the five seconds given to the long fire, so a continuation that had survived the
    // enemy would come due here.
    harness.step(7.0);
}

TEST_F(EnemyTest, SpectralStateChangesTheLookAndTheEnemyLayerAtTheEndOfTheFrame) {
    auto* enemy = add_enemy({500, 400});
    int heard = 0;
    enemy->spectral_changed.connect(nullptr, [&heard](bool) { ++heard; });
    enemy->set_spectral(true);
    // The repeated call changes nothing and must not emit the signal again, hence a single count
    // for two calls.
    enemy->set_spectral(true);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(enemy->get_collision_layer_value(CollisionLayers::ENEMIES)) << "deferred";
    harness.frames(1);
    EXPECT_FALSE(enemy->get_collision_layer_value(CollisionLayers::ENEMIES));
    enemy->set_spectral(false);
    harness.frames(1);
    EXPECT_TRUE(enemy->get_collision_layer_value(CollisionLayers::ENEMIES));
}

// The layer depends on two conditions together: the enemy is on it only when neither spectral nor
// invulnerable. Leaving the spectral state must therefore not put the bit back while
// invulnerability still holds.
TEST_F(EnemyTest, AnInvulnerableEnemyStaysOffTheEnemyLayerWhateverItsSpectralState) {
    auto* enemy = add_enemy({500, 400});
    enemy->_start_invulnerability();
    // The look fades over time rather than switching at once, so both checks of the opacity wait
    // 0.6 s for the fade to finish.
    harness.step(0.6);
    EXPECT_FALSE(enemy->get_collision_layer_value(CollisionLayers::ENEMIES));
    EXPECT_NEAR(enemy->get_sprite().get_modulate().a, 0.6f, 0.01f);
    enemy->set_spectral(true);
    enemy->set_spectral(false);
    harness.frames(1);
    EXPECT_FALSE(enemy->get_collision_layer_value(CollisionLayers::ENEMIES));
    enemy->_stop_invulnerability();
    harness.step(0.6);
    EXPECT_TRUE(enemy->get_collision_layer_value(CollisionLayers::ENEMIES));
    EXPECT_NEAR(enemy->get_sprite().get_modulate().a, 1.0f, 0.01f);
}

TEST_F(EnemyTest, ASpectralDoubleCopiesTheDefinitionSetBeforePlacement) {
    auto* original = add_enemy({500, 400}, [](ScriptedEnemy& e) {
        e.max_hit_points = 900;
        e._nb_phases = 1;  // as a summoner writes it on a boss that has three of its own
    });
    // The double is never placed, so its own hit points are not scaled and the copied value can be
    // compared directly. Scaling already scaled points would count players and difficulty twice.
    // Its phase count starts at 3 to show that the copy overwrites it.
    auto double_enemy = make_node<ScriptedEnemy>();
    double_enemy->_nb_phases = 3;
    double_enemy->copy_definition_from(*original);
    EXPECT_EQ(double_enemy->max_hit_points, 900) << "the definition's value, not the scaled one";
    EXPECT_EQ(double_enemy->_nb_phases, 1);
}

// The checks follow the sequence in time: at 0.7 s only the warning runs, by 0.9 s the
// disappearing animation plays at the old place, and once TELEPORT_DURATION has passed the enemy
// stands at the target with the appearing animation. The position must change only between the two
// animations.
TEST_F(EnemyTest, TeleportsWarnWaitDisappearJumpAndAppear) {
    auto* enemy = add_enemy({100, 100});
    enemy->_teleport_to({700, 500}, 65.0, true, false);
    harness.step(0.7);
    EXPECT_EQ(enemy->get_global_position(), Vec2(100, 100));
    harness.step(0.2);
    EXPECT_EQ(enemy->get_anim_tree().get_one_shot(), EnemyAnimTree::TELEPORT_IN_ONE_SHOT);
    harness.step(EnemyAnimTree::TELEPORT_DURATION + 0.05);
    EXPECT_EQ(enemy->get_global_position(), Vec2(700, 500));
    EXPECT_TRUE(enemy->is_looking_left());
    EXPECT_EQ(enemy->get_anim_tree().get_one_shot(), EnemyAnimTree::TELEPORT_OUT_ONE_SHOT);
}

}  // namespace
}  // namespace qv
