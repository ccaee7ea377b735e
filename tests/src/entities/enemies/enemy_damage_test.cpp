/*
 * Checks what a hit does to an enemy: hit points, floating numbers, damage over time, statuses,
 * boss phases, death and the virus. Tests call hurt() with only the fields they need, then advance
 * the harness and read the enemy, the effects in the arena and the recorded death announcements.
 * Poison, fire and bleeding wait in stacks that a shared tick works through, whereas direct damage
 * counts at once. Numbers and collision changes appear only after a frame, so a frame is run
 * before they are read. A death is announced once per enemy, either after the death pause or at
 * the moment the virus converts it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/text_effect.hpp"
#include "engine/render/animation_player.hpp"
#include "engine/render/label.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/timer.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/player/player.hpp"
#include "enemy_fixture.hpp"
#include "services/player_state.hpp"
#include "utils/collision_layers.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {
namespace {

using test::EnemyTest;
using test::ScriptedEnemy;

// Time between two ticks of damage over time. Tests express their waits in it, so they keep
// working if the period changes.
constexpr double TICK = Enemy::DOT_PERIOD;

// The numbers shown over the enemy, with their colours and sizes.
struct Number {
    std::string text;
    Color color;
    int size;
};

// Adds helpers for reading the floating numbers and for creating enemies that survive many hits.
class EnemyDamageTest : public EnemyTest {
protected:
    // Picks the text effects out of all arena effects, in child order, which is the order they
    // were added in. The values are copied, so the list stays usable after the effects have been
    // freed.
    std::vector<Number> numbers() {
        std::vector<Number> list;
        for (const auto& child : harness.arena().effects().get_children()) {
            if (auto* text = dynamic_cast<TextEffect*>(child.get())) list.push_back({text->text, text->color, text->font_size});
        }
        return list;
    }
    // Frees every effect, not just the numbers, and runs a frame because queue_free takes effect
    // only then. Without that frame the next count would still include them.
    void clear_numbers() {
        for (const auto& child : harness.arena().effects().get_children()) child->queue_free();
        harness.frames(1);
    }
    // The maximum is set before placement and is therefore scaled by players and difficulty. Tests
    // read the resulting hit points instead of assuming 100000.
    ScriptedEnemy* sturdy(Vec2 at = {500, 300}) {
        return add_enemy(at, [](ScriptedEnemy& e) { e.max_hit_points = 100000; });
    }
};

// Each tick deals the sum of the stack and then drops the oldest entry. Three entries of 25 thus
// deal 75, 50 and 25, and the fourth window shows no loss because the stack is empty.
TEST_F(EnemyDamageTest, PoisonEntriesDealTheirSumEachTickUntilTheOldestGoes) {
    auto* enemy = sturdy();
    const int full = enemy->hit_points;
    for (int i = 0; i < 3; ++i) enemy->hurt({.poison_damage = 25});
    EXPECT_EQ(enemy->hit_points, full) << "nothing at the hit itself";
    std::vector<int> losses;
    int before = full;
    // Windows from mid-period to mid-period, each holding one tick.
    harness.step(TICK / 2.0);
    for (int tick = 0; tick < 4; ++tick) {
        harness.step(TICK);
        losses.push_back(before - enemy->hit_points);
        before = enemy->hit_points;
    }
    EXPECT_EQ(losses, (std::vector<int>{75, 50, 25, 0}));
    EXPECT_TRUE(enemy->_poison_stack.empty());
}

TEST_F(EnemyDamageTest, TicksKeepTheirRateWithFramesThatDoNotDivideThePeriod) {
    auto* enemy = sturdy();
    int ticks = 0;
    // With poison alone, each tick changes the hit points once, so counting the signal counts the
    // ticks.
    enemy->hit_points_changed.connect(nullptr, [&ticks](int, int) { ++ticks; });
    // Fifteen entries, ten kept: ten ticks, a period apart, then none.
    for (int i = 0; i < 15; ++i) enemy->hurt({.poison_damage = 1});
    ASSERT_EQ(enemy->_poison_stack.size(), 10u);
    // Advances the tree in frames of 1/45 s instead of the harness's own steps. A timer that lost
    // the remainder at each tick would fall behind, and the counts after 4.5 and 10.5 periods
    // would come out too low.
    auto run = [this](double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 45.0) harness.tree().frame(1.0 / 45.0);
    };
    run(4.5 * TICK);
    EXPECT_EQ(ticks, 4);
    run(6.0 * TICK);
    EXPECT_EQ(ticks, 10);
    // All ten entries are used up, so three more periods must add nothing. The timer has stopped
    // as well and does not go on ticking over empty stacks.
    run(3.0 * TICK);
    EXPECT_EQ(ticks, 10);
    EXPECT_TRUE(enemy->get_node_as<Timer>("DotTimer")->is_stopped());
}

TEST_F(EnemyDamageTest, TicksGoPoisonFireBleedingWithTheirColours) {
    auto* enemy = sturdy();
    enemy->hurt({.poison_damage = 10, .fire_damage = 20, .bleeding_damage = 30});
    // Just past one period, so exactly one tick has run and each kind of damage has shown a single
    // number.
    harness.step(TICK + 0.02);
    auto shown = numbers();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "10");
    EXPECT_EQ(shown[0].color, Enemy::POISON_COLOR);
    EXPECT_EQ(shown[1].text, "20");
    EXPECT_EQ(shown[1].color, Enemy::FIRE_COLOR);
    EXPECT_EQ(shown[2].text, "30");
    EXPECT_EQ(shown[2].color, Enemy::BLEEDING_COLOR);
    for (const Number& number : shown) EXPECT_EQ(number.size, 18);
}

// The limits are 10 for poison, 5 for fire and 15 for bleeding, each raised by the extra given
// with the hit. With an extra of 2, thirteen hits leave 12, 7 and 13 entries, since bleeding has
// not reached its limit of 17.
TEST_F(EnemyDamageTest, StacksKeepTheirLimitPlusTheCallsExtra) {
    struct Case {
        int extra;
        int hits;
        size_t poison, fire, bleeding;
    } cases[] = {
        {0, 11, 10, 5, 11},
        {0, 10, 10, 5, 10},
        {2, 13, 12, 7, 13},
        {0, 16, 10, 5, 15},
        {-3, 16, 10, 5, 15},  // a negative extra never lowers the limit
    };
    for (const Case& c : cases) {
        auto* enemy = sturdy();
        // The damage equals the hit's number, which marks the age of each entry. After 16 hits
        // with 10 kept, the stack holds 7 to 16, so the front is 16 - 10 + 1 = 7. No time passes
        // between the hits, so no tick can remove an entry.
        for (int i = 1; i <= c.hits; ++i) {
            enemy->hurt({.poison_damage = i, .fire_damage = i, .bleeding_damage = i, .additional_dot_limit = c.extra});
        }
        EXPECT_EQ(enemy->_poison_stack.size(), c.poison) << c.hits << " hits, extra " << c.extra;
        EXPECT_EQ(enemy->_fire_stack.size(), c.fire) << c.hits << " hits, extra " << c.extra;
        EXPECT_EQ(enemy->_bleeding_stack.size(), c.bleeding) << c.hits << " hits, extra " << c.extra;
        EXPECT_EQ(enemy->_poison_stack.back(), c.hits);
        EXPECT_EQ(enemy->_poison_stack.front(), c.hits - static_cast<int>(c.poison) + 1) << "the oldest went";
        enemy->queue_free();
        harness.frames(1);
    }
}

TEST_F(EnemyDamageTest, AHitOfOnlyFireShowsNoNumberAndNoBlink) {
    auto* enemy = sturdy();
    enemy->hurt({.fire_damage = 35});
    // A number would join the arena only at the end of the frame, so the check for none means
    // something only after one has run.
    harness.frames(1);
    EXPECT_TRUE(numbers().empty());
    auto* blink = enemy->get_node_as<AnimationPlayer>("BlinkAnim");
    EXPECT_FALSE(blink->is_playing());
    // Direct damage starts the blink within the call itself, which proves that the animation works
    // and was left alone by the fire hit.
    enemy->hurt({.damage = 5});
    EXPECT_TRUE(blink->is_playing());
}

TEST_F(EnemyDamageTest, StackIconsCountTheirEntriesAndFlagsShow) {
    auto* enemy = sturdy();
    auto* poison = enemy->get_node_as<CanvasItem>("Alterations/PoisonStack");
    auto* confused = enemy->get_node_as<CanvasItem>("Alterations/Confused");
    EXPECT_FALSE(poison->is_visible());
    enemy->hurt({.poison_damage = 5});
    enemy->hurt({.poison_damage = 5, .apply_confusion = true});
    EXPECT_TRUE(poison->is_visible());
    EXPECT_EQ(enemy->get_node_as<Label>("Alterations/PoisonStack/Label")->get_text(), "2");
    EXPECT_TRUE(confused->is_visible());
    // Two entries last two ticks. The icon must hide when the last entry goes, not only when a new
    // hit refreshes it.
    harness.step(2 * TICK + 0.05);
    EXPECT_FALSE(poison->is_visible());
}

// The resistance starts with the first hit and outlasts the status itself. A refused hit must not
// restart it: the last hit comes 0.1 s after the full resistance time counted from the first one,
// and it works again.
TEST_F(EnemyDamageTest, ConfusionAndSlowingAreRefusedWhileTheirResistanceRuns) {
    auto* enemy = sturdy();
    enemy->hurt({.apply_confusion = true, .apply_slow_down = true});
    EXPECT_TRUE(enemy->confused);
    EXPECT_TRUE(enemy->slowed_down);
    harness.step(Enemy::CONFUSION_DURATION + 0.1);
    EXPECT_FALSE(enemy->confused);
    EXPECT_FALSE(enemy->slowed_down);
    enemy->hurt({.apply_confusion = true, .apply_slow_down = true});
    EXPECT_FALSE(enemy->confused) << "the resistance still runs";
    EXPECT_FALSE(enemy->slowed_down);
    harness.step(Enemy::CONFUSION_RESISTANCE_DURATION - Enemy::CONFUSION_DURATION);
    enemy->hurt({.apply_confusion = true, .apply_slow_down = true});
    EXPECT_TRUE(enemy->confused);
    EXPECT_TRUE(enemy->slowed_down);
}

// The expected sizes fit a base hit of 120 and a base size of 18. A hit of 60 does not shrink the
// number, 180 gives 18 x 1.5 = 27 and so 26, and 360 is held at 18 x 1.8 = 32.4 and so 32. A
// critical hit changes the colour, not the rule for the size.
TEST_F(EnemyDamageTest, DamageNumbersGrowWithTheHitUpToTheCapAndStopAtFifteen) {
    Player* player = harness.add_player();
    struct Case {
        int damage;
        bool critical;
        int size;
        Color color;
    } cases[] = {
        {60, false, 18, Enemy::HIT_COLOR},
        {120, false, 18, Enemy::HIT_COLOR},
        {180, true, 26, Enemy::CRITICAL_COLOR},  // 18 x 1.5 = 27, brought down to even
        {360, false, 32, Enemy::HIT_COLOR},      // 3 x the base: the ratio stops at 1.8
        {1000, false, 32, Enemy::HIT_COLOR},
    };
    for (const Case& c : cases) {
        auto* enemy = sturdy();
        enemy->hurt({.player = player, .damage = c.damage, .is_critical = c.critical});
        harness.frames(1);
        auto shown = numbers();
        ASSERT_EQ(shown.size(), 1u) << c.damage;
        EXPECT_EQ(shown[0].text, std::to_string(c.damage));
        EXPECT_EQ(shown[0].size, c.size) << c.damage;
        EXPECT_EQ(shown[0].color, c.color) << c.damage;
        // The number is the only effect in the arena at this point, so it is child 0. It appears
        // at most 15 px from the enemy along either axis.
        Vec2 offset = harness.arena().effects().get_child(0)->as_node2d()->get_position() - enemy->get_global_position();
        EXPECT_LE(std::abs(offset.x), 15.0f);
        EXPECT_LE(std::abs(offset.y), 15.0f);
        enemy->queue_free();
        // Also runs the frame in which the queued enemy goes, so the next case starts with an
        // empty arena.
        clear_numbers();
    }

    // Numbers join the arena at the end of the frame and count from then on.
    auto* enemy = sturdy();
    // A frame after each hit lets its number join the arena; the limit counts only numbers already
    // there. Of twenty hits the last five show nothing, yet all twenty take their 10 points.
    for (int i = 0; i < 20; ++i) {
        enemy->hurt({.damage = 10});
        harness.frames(1);
    }
    EXPECT_EQ(numbers().size(), 15u);
    EXPECT_EQ(enemy->hit_points, enemy->max_hit_points - 200) << "hidden numbers still hurt";
}

TEST_F(EnemyDamageTest, ASingleDeathIsAnnouncedOnceAfterItsPauseAndFreesTheEnemy) {
    auto deaths = watch_deaths();
    auto* enemy = add_enemy({500, 300});
    // The enemy is freed during the test, so its end is checked through a weak reference and the
    // plain pointer is not used after that.
    WeakRef<Enemy> ref(enemy);
    std::vector<std::pair<int, int>> changes;
    enemy->hit_points_changed.connect(nullptr, [&changes](int hp, int max) { changes.emplace_back(hp, max); });
    const int full = enemy->max_hit_points;
    enemy->hurt({.damage = 100});
    enemy->hurt({.damage = 100000});
    EXPECT_EQ(enemy->get_move_state(), Enemy::DEAD);
    // The hit points are already 0 and the death is under way. The list of changes below still
    // holds two entries, so this hit neither emits the signal nor starts a second death.
    enemy->hurt({.damage = 5, .poison_damage = 5});  // during the death: no hit points, no number
    EXPECT_EQ(enemy->hit_points, 0);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{full - 100, full}, {0, full}}));
    harness.frames(1);
    EXPECT_TRUE(enemy->is_shape_disabled(0));
    EXPECT_EQ(effects_named("DustDeathEffect"), 1u);
    // The death pause ends between the two checks, roughly 0.2 to 0.37 s after the fatal hit. Both
    // the announcement and the freeing wait for it.
    harness.step(0.2);
    EXPECT_TRUE(deaths->enemies.empty());
    harness.step(0.15);
    EXPECT_EQ(deaths->enemies.size(), 1u);
    EXPECT_FALSE(ref.is_valid());
}

// The pause is a hold that belongs to the boss, and the tree runs again only when every hold is
// gone. The test takes a second hold at 0.5 s, lets the boss's run out by 2.2 s and expects the
// tree to stay paused until the second is released.
TEST_F(EnemyDamageTest, ABossEntersItsNextPhaseWithAnOwnedPauseAndFullHitPoints) {
    auto* boss = add_enemy({500, 300}, [](ScriptedEnemy& e) {
        e._nb_phases = 2;
        e._patterns.push_back(e._wait_pattern(0.5, e.note("step")));
    });
    std::vector<int> changes;
    boss->hit_points_changed.connect(nullptr, [&changes](int hp, int) { changes.push_back(hp); });
    boss->hurt({.damage = boss->max_hit_points + 500});
    EXPECT_EQ(boss->_current_phase, 2);
    EXPECT_EQ(boss->hit_points, boss->max_hit_points) << "what went beyond zero is lost";
    // Listeners hear 1 rather than 0 or the refilled value, so nothing that watches the signal
    // mistakes the phase change for a death.
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_TRUE(harness.tree().is_paused());
    size_t steps = boss->events.size();

    // Another pause that starts meanwhile outlives the boss's.
    harness.step(0.5);
    EXPECT_EQ(effects_named("BattleEndDustEffect"), 1u);
    PauseHold menu = harness.tree().hold_pause();
    harness.step(0.7);
    bool taunted = false;
    for (const Number& number : numbers()) taunted |= number.text == "PHASE_2_TAUNT";
    EXPECT_TRUE(taunted) << "the taunt comes a second in, while paused";
    harness.step(1.0);
    EXPECT_TRUE(harness.tree().is_paused()) << "the menu's pause stands";
    EXPECT_EQ(boss->events.size(), steps) << "no step while paused";
    menu.release();
    EXPECT_FALSE(harness.tree().is_paused());
    // The step interrupted by the pause continues and ends within this second. The phase hook runs
    // at that boundary, before the next step is logged.
    harness.step(1.0);
    EXPECT_GT(boss->events.size(), steps);
    EXPECT_EQ(boss->names().back(), "step");
    bool hooked = false;
    for (const auto& name : boss->names()) hooked |= name == "phase 2";
    EXPECT_TRUE(hooked);
}

// The checks at 1.9 and 2.1 s enclose the two seconds of the pause. In the second round the boss
// is freed after half a second, and its hold must go with it, or the tree would stay paused with
// nothing left to release it.
TEST_F(EnemyDamageTest, ThePhasePauseEndsAfterTwoSecondsAndABossFreedMeanwhileReleasesIt) {
    auto* boss = add_enemy({500, 300}, [](ScriptedEnemy& e) { e._nb_phases = 3; });
    boss->hurt({.damage = boss->max_hit_points});
    harness.step(1.9);
    EXPECT_TRUE(harness.tree().is_paused());
    harness.step(0.2);
    EXPECT_FALSE(harness.tree().is_paused());

    boss->hurt({.damage = boss->max_hit_points});
    EXPECT_EQ(boss->_current_phase, 3);
    harness.step(0.5);
    boss->queue_free();
    harness.frames(1);
    EXPECT_FALSE(harness.tree().is_paused());
    // Only the burst's own wait is left, and it ends with the burst.
    harness.step(3.0);
    EXPECT_EQ(harness.tree().pending_wait_count(), 0u);
}

TEST_F(EnemyDamageTest, ABossInItsLastPhaseExplodesTwiceAndDies) {
    auto deaths = watch_deaths();
    auto* boss = add_enemy({500, 300}, [](ScriptedEnemy& e) {
        e._nb_phases = 2;
        e.boss_name = "BOSS";
    });
    // Puts the boss in its last phase directly. Running out of hit points now means death, so no
    // pause is taken and there is no refill.
    boss->_current_phase = 2;
    boss->hurt({.damage = boss->max_hit_points});
    EXPECT_NE(boss->get_move_state(), Enemy::DEAD) << "a boss keeps its frame step";
    EXPECT_FALSE(harness.tree().is_paused());
    harness.frames(1);
    EXPECT_EQ(effects_named("BattleEndDustEffect"), 1u);
    harness.step(0.35);
    EXPECT_EQ(deaths->enemies.size(), 1u);
}

// The spectral state and invulnerability block new hits, not the entries already in the stacks.
// The second hit on the spectral enemy adds neither damage nor poison, so its stack stays at one
// entry and the tick takes 40, not 80.
TEST_F(EnemyDamageTest, DamageOverTimeGoesOnWhileSpectralOrInvulnerable) {
    auto* spectral = sturdy({300, 300});
    auto* shielded = sturdy({700, 300});
    spectral->hurt({.poison_damage = 40});
    shielded->hurt({.fire_damage = 40});
    spectral->set_spectral(true);
    shielded->_start_invulnerability();
    const int spectral_hp = spectral->hit_points;
    const int shielded_hp = shielded->hit_points;
    spectral->hurt({.damage = 100, .poison_damage = 40});
    EXPECT_EQ(spectral->hit_points, spectral_hp) << "a spectral enemy ignores hits";
    EXPECT_EQ(spectral->_poison_stack.size(), 1u);
    harness.step(TICK + 0.02);
    EXPECT_EQ(spectral->hit_points, spectral_hp - 40);
    EXPECT_EQ(shielded->hit_points, shielded_hp - 40);
}

TEST_F(EnemyDamageTest, PauseHoldsTheTicksTheStatusesAndTheDeathWait) {
    auto deaths = watch_deaths();
    auto* ticking = sturdy({300, 300});
    ticking->hurt({.poison_damage = 30, .apply_confusion = true});
    auto* dying = add_enemy({700, 300});
    const int full = ticking->hit_points;
    dying->hurt({.damage = 100000});
    PauseHold hold = harness.tree().hold_pause();
    // Longer than the confusion would last, so a status timer that ran on during the pause would
    // have cleared it by now.
    harness.step(Enemy::CONFUSION_DURATION + 1.0);
    EXPECT_EQ(ticking->hit_points, full);
    EXPECT_TRUE(ticking->confused);
    EXPECT_TRUE(deaths->enemies.empty());
    hold.release();
    // Enough for one tick and for the rest of the death pause. A single loss of 30 also shows that
    // the ticks missed during the pause are not made up afterwards.
    harness.step(TICK + 0.05);
    EXPECT_EQ(ticking->hit_points, full - 30);
    EXPECT_EQ(deaths->enemies.size(), 1u);
}

// The virus.

TEST_F(EnemyDamageTest, AKillingCriticalHitWithTheVirusAnnouncesTheDeathOnce) {
    auto deaths = watch_deaths();
    Player* player = harness.add_player();
    auto* enemy = add_enemy({500, 300});
    enemy->hurt({.player = player, .damage = 100000, .is_critical = true, .apply_virus = true});
    EXPECT_FALSE(enemy->virused);
    harness.step(0.5);
    EXPECT_EQ(deaths->enemies.size(), 1u);
}

TEST_F(EnemyDamageTest, TheVirusTakesOnlyLivingPlainEnemies) {
    struct Case {
        const char* name;
        void (*setup)(ScriptedEnemy&);
        bool converts;
    } cases[] = {
        {"a plain enemy", [](ScriptedEnemy&) {}, true},
        {"a boss", [](ScriptedEnemy& e) { e.boss_name = "BOSS"; }, false},
        {"two phases", [](ScriptedEnemy& e) { e._nb_phases = 2; }, false},
        {"spectral", [](ScriptedEnemy& e) { e.is_spectral = true; }, false},
    };
    for (const Case& c : cases) {
        // A fresh record for each case, so announcements from earlier cases do not add to the
        // count.
        auto deaths = watch_deaths();
        auto* enemy = add_enemy({500, 300}, c.setup);
        enemy->hurt({.damage = 10, .apply_virus = true});
        EXPECT_EQ(enemy->virused, c.converts) << c.name;
        // No time has passed since the hit: a conversion is announced within hurt() itself, unlike
        // a death, which waits for its pause.
        EXPECT_EQ(deaths->enemies.size(), c.converts ? 1u : 0u) << c.name;
        enemy->hurt({.apply_virus = true});
        EXPECT_EQ(deaths->enemies.size(), c.converts ? 1u : 0u) << c.name << ": once virused, once announced";
        harness.frames(1);
        // The layer change arrives with the frame. A convert leaves the enemy layer, the spectral
        // case was never on it, and the boss and the two-phase enemy stay there.
        EXPECT_EQ(enemy->get_collision_layer_value(CollisionLayers::ENEMIES), !c.converts && !enemy->is_spectral) << c.name;
        enemy->queue_free();
        harness.frames(1);
    }
}

TEST_F(EnemyDamageTest, AVirusedEnemyFightsEnemiesAndVanishesAtTheBattlesEnd) {
    harness.add_player({}, {100, 700});
    auto deaths = watch_deaths();
    auto* convert = add_enemy({300, 300}, [](ScriptedEnemy& e) {
        e._patterns.push_back(e._wait_pattern(0.5, [&e] { e._shoot_nearest_player(); }));
    });
    auto* foe = add_enemy({700, 300}, [](ScriptedEnemy& e) { e.max_hit_points = 100000; });
    auto* other_convert = add_enemy({300, 600});
    other_convert->hurt({.apply_virus = true});
    convert->hurt({.apply_virus = true});
    EXPECT_EQ(deaths->enemies.size(), 2u);
    // The other convert is only 300 px away and the foe 400 px, so plain distance would pick the
    // wrong one. Converts have to be skipped before distances are compared.
    EXPECT_EQ(convert->_get_nearest_player_or_decoy_position(), foe->get_global_position())
        << "the nearest enemy that is not virused, not the player nor the other convert";

    // Its weapon's hits take a twelfth to a sixth of its own maximum from an enemy.
    const int max = convert->max_hit_points;
    // The 999 passed with the signal is ignored; the loss comes from the convert's own maximum. A
    // maximum of 120, for example, would allow 10 to 20 points. Twenty hits check the range
    // repeatedly, and the foe has enough hit points to survive them all.
    for (int i = 0; i < 20; ++i) {
        int before = foe->hit_points;
        convert->get_main_weapon().damaged.emit(*foe, 999);
        int loss = before - foe->hit_points;
        EXPECT_GE(loss, static_cast<int>(max / 12.0));
        EXPECT_LE(loss, max / 6);
    }
    Player* player = harness.add_player({}, {500, 700});
    const int64_t hearts = player->state->hit_points;
    // A convert's weapon no longer harms players, even when its signal names one as the target.
    convert->get_main_weapon().damaged.emit(*foe, 1);
    EXPECT_EQ(player->state->hit_points, hearts);

    // It wanders although its step stands still.
    harness.step(2.0);
    EXPECT_NE(convert->get_global_position(), Vec2(300, 300));

    // The convert vanishes soon after the battle's end. Its death was already announced at the
    // conversion, so the count stays at the two made then.
    WeakRef<Enemy> gone(convert);
    event_bus().battle_end.emit();
    EXPECT_TRUE(foe->is_inside_tree());
    harness.step(0.3);
    EXPECT_FALSE(gone.is_valid());
    EXPECT_TRUE(WeakRef<Enemy>(foe).is_valid()) << "others ignore the battle's end";
    EXPECT_EQ(deaths->enemies.size(), 2u) << "leaving raises nothing";
}

// Poison taken before the conversion stays in the stack and keeps ticking. Here the first tick
// deals the full maximum and kills the convert, which must still be freed, but its death was
// announced at the conversion and is not repeated.
TEST_F(EnemyDamageTest, AVirusedEnemyKilledByItsOldPoisonDiesWithoutASecondAnnouncement) {
    auto deaths = watch_deaths();
    auto* enemy = add_enemy({500, 300});
    enemy->hurt({.poison_damage = enemy->max_hit_points});
    enemy->hurt({.apply_virus = true});
    EXPECT_EQ(deaths->count(enemy), 1u);
    WeakRef<Enemy> ref(enemy);
    // Covers the first tick and the death pause after it, so the enemy is gone when the reference
    // is checked.
    harness.step(TICK + 0.5);
    EXPECT_FALSE(ref.is_valid());
    EXPECT_EQ(deaths->enemies.size(), 1u);
}

// The loss is the enemy's own damage, 8 - 2 = 6, whatever amount the weapon reports. In the
// spectral state the same signal must leave the player at 6.
TEST_F(EnemyDamageTest, EnemyWeaponsHurtPlayersByTheEnemysDamageAndNothingWhileSpectral) {
    Player* player = harness.add_player(PlayerState{}, {100, 100});
    player->state->hit_points = 8;
    auto* enemy = add_enemy({500, 300}, [](ScriptedEnemy& e) { e.damage = 2; });
    enemy->get_main_weapon().damaged.emit(*player, 500);
    EXPECT_EQ(player->state->hit_points, 6);
    // Puts two seconds between the hits, so that the second one's lack of effect can be laid to
    // the spectral state and not to the hit just before it.
    harness.step(2.0);
    enemy->set_spectral(true);
    enemy->get_main_weapon().damaged.emit(*player, 500);
    EXPECT_EQ(player->state->hit_points, 6);
}

}  // namespace
}  // namespace qv
