/*
 * Checks the roster of enemy kinds as the asset registry builds them. The first tests only
 * instantiate scenes and compare their names, pictures and step lists with tables; the later ones
 * place kinds in the arena, step frames and record when and where they shoot. The regular kinds
 * that count as built are those missing from the placeholder list, so editing that list changes
 * what several tests cover. Tests that run many kinds share one arena and must clear the last
 * enemy and its shots before the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/catalog.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/render/sprite.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/scene/timer.hpp"
#include "engine/scene/weak_ref.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/enemies/placeholder_enemy.hpp"
#include "enemy_fixture.hpp"
#include "services/enemies.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile.hpp"

namespace qv {
namespace {

using test::EnemyTest;

// Kinds of the roster that only a placeholder stands for yet. When a kind is built, take it off.
const std::vector<std::string> PLACEHOLDERS = {
    // Regular kinds waiting for the lobbed bomb and the exploding squirrels.
    Enemies::RATFOLK_DRUID_LOADER,
    Enemies::KOBOLD_SHAMAN_LOADER,
    Enemies::PLAGUE_DOCTOR_LOADER,
    // Bosses.
    Enemies::MECHA_BANKER_LOADER,
    Enemies::ARCANE_GOLEM_LOADER,
    Enemies::FAIRY_QUEEN_LOADER,
    Enemies::MECHA_GOLEM_LOADER,
    Enemies::UMBER_HULK_LOADER,
    Enemies::GIANT_TOAD_LOADER,
    Enemies::WOLF_LOADER,
    Enemies::SHIELD_GUARDIAN_LOADER,
    Enemies::FAMINE_LOADER,
    Enemies::YETI_LOADER,
    Enemies::FROST_GIANT_LOADER,
    Enemies::FISHFOLK_BRUTE_LOADER,
    Enemies::PESTILENCE_LOADER,
    Enemies::WAR_LOADER,
    Enemies::VILLAIN_LOADER,
    Enemies::CONQUEST_LOADER,
    Enemies::GOD_LOADER,
    Enemies::ARCHANGEL_LOADER,
    Enemies::ANGEL_LOADER,
    Enemies::LAVA_DEMON_LOADER,
    Enemies::DEATH_LOADER,
};

bool is_placeholder_path(const std::string& path) {
    return std::find(PLACEHOLDERS.begin(), PLACEHOLDERS.end(), path) != PLACEHOLDERS.end();
}

// Taking a regular kind off the placeholder list brings it into the roster checks and the
// ten-second fight without further edits. The tables of durations, fans and shot times are
// separate and need their rows added by hand.
std::vector<std::string> built_regular_kinds() {
    std::vector<std::string> built;
    for (const char* path : Enemies::REGULAR_LOADERS) {
        if (!is_placeholder_path(path)) built.push_back(path);
    }
    return built;
}

std::string kind_of(const std::string& path) { return path.substr(path.rfind('/') + 1); }

TEST(RosterScenesTest, EveryKindIsRegisteredAndThePlaceholdersAreExactlyTheListed) {
    register_catalog(assets());
    std::vector<std::string> all(Enemies::REGULAR_LOADERS.begin(), Enemies::REGULAR_LOADERS.end());
    all.insert(all.end(), Enemies::BOSS_LOADERS.begin(), Enemies::BOSS_LOADERS.end());
    // A fixed total, so that a kind lost from or added to either loader list is noticed. It has to
    // change together with the roster.
    EXPECT_EQ(all.size(), 51u);
    for (const std::string& path : all) {
        auto enemy = assets().instantiate_as<Enemy>(path);
        ASSERT_TRUE(enemy) << path << " has no enemy scene";
        EXPECT_EQ(enemy->get_name(), kind_of(path));
        const bool placeholder = dynamic_cast<PlaceholderEnemy*>(enemy.get()) != nullptr;
        // Fails in both directions: for a listed kind that has a real class and for an unlisted
        // one that is still a placeholder.
        EXPECT_EQ(placeholder, is_placeholder_path(path)) << path << (placeholder ? " is a placeholder" : " has been built: take it off the list");
    }
    for (const char* path : Enemies::BOSS_LOADERS) {
        auto boss = assets().instantiate_as<Enemy>(path);
        // The boss name tells the two groups apart: bosses must have one, and the regular kinds
        // below must not. Placeholder bosses have to meet this and the hit point floor as well.
        EXPECT_FALSE(boss->boss_name.empty()) << path;
        EXPECT_GE(boss->max_hit_points, 5000) << path;
    }
    for (const std::string& path : built_regular_kinds()) {
        auto enemy = assets().instantiate_as<Enemy>(path);
        EXPECT_TRUE(enemy->boss_name.empty()) << path;
        EXPECT_EQ(enemy->_nb_phases, 1) << path;
        EXPECT_FALSE(enemy->_patterns.empty()) << path;
        // Its own sheet, not the default one nor the loud stand-in for an unknown name.
        std::string picture;
        // Derives the picture name from the kind name: the last five characters are dropped, and
        // each capital after the first letter gets an underscore before it. A kind called
        // RedFoxEnemy would give red_fox.
        for (char c : kind_of(path).substr(0, kind_of(path).size() - 5)) {
            // The cast matters because isupper and tolower are undefined for negative char values.
            // The test for an empty name prevents a leading underscore.
            if (std::isupper(static_cast<unsigned char>(c)) && !picture.empty()) picture += '_';
            picture += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        EXPECT_TRUE(pictures().has(picture)) << path;
        EXPECT_EQ(enemy->get_sprite().get_texture(), pictures().get(picture)) << path;
    }
}

// The step durations of each built kind, in cycle order, and which steps ignore attraction.
TEST(RegularStepsTest, StepListsHaveTheTablesDurations) {
    register_catalog(assets());
    struct Step {
        double low, high;
        bool no_pull = false;
    };
    // Writes out a burst, which is a run of equal short steps. Joined to a walk, ten of them make
    // an eleven-step cycle.
    auto times = [](Step step, int n) { return std::vector<Step>(static_cast<size_t>(n), step); };
    auto join = [](std::vector<Step> a, const std::vector<Step>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // One row for each kind, with its steps in the order in which they are performed. Equal bounds
    // mean a fixed duration; otherwise the duration is drawn between them.
    const struct {
        const char* path;
        std::vector<Step> steps;
    } rows[] = {
        {Enemies::SLIME_LOADER, {{1.0, 2.0}}},
        {Enemies::BLOODSILK_LOADER, {{1.0, 4.0}, {1.0, 1.0, true}}},
        {Enemies::FUNGAL_MONSTER_LOADER, {{1.0, 2.0}}},
        {Enemies::SCORPION_LOADER, {{1.5, 2.5}}},
        {Enemies::GOBLIN_BOAR_RIDER_LOADER, {{1.0, 1.3}, {1.5, 2.0}}},
        {Enemies::PUMPKIN_LOADER, {{1.0, 3.0}}},
        {Enemies::FISHFOLK_SHAMAN_LOADER, {{1.5, 3.0}}},
        {Enemies::FOX_LOADER, {{1.0, 2.0}, {1.0, 1.0, true}}},
        {Enemies::BUBBLEMANCER_LOADER, join({{2.0, 3.0}}, times({0.1, 0.1}, 10))},
        {Enemies::ELVEN_WIZARDESS_LOADER, {{2.0, 4.0}, {1.0, 1.0, true}}},
        {Enemies::ORC_HUNTER_LOADER, {{3.0, 4.0}}},
        {Enemies::INKBENDER_LOADER, {{2.5, 3.5}}},
        {Enemies::DWARF_ZOMBIE_LOADER, {{1.5, 1.8}}},
        {Enemies::GOBLIN_SHAMAN_LOADER, times({1.8, 1.8}, 10)},
        {Enemies::GHOUL_LOADER, {{3.0, 4.0}}},
        {Enemies::IMP_LOADER, {{2.0, 2.0}, {1.0, 1.3}, {1.5, 2.0}}},
        {Enemies::LIZARDFOLK_WARRIOR_LOADER, {{1.5, 1.8}, {0.4, 0.7}}},
        {Enemies::RATFOLK_ROGUE_LOADER, {{1.5, 1.8}, {1.0, 1.3}}},
        {Enemies::SPIDER_LOADER, {{2.0, 4.0}}},
        {Enemies::WINGED_KOBOLD_LOADER, join({{2.0, 2.0}}, times({0.1, 0.1}, 8))},
        {Enemies::ORC_WARLOCK_LOADER, {{2.0, 2.0}}},
        {Enemies::DEMON_LOADER, {{1.6, 2.5}}},
        {Enemies::GARGOYLE_LOADER, {{3.0, 4.0}}},
        {Enemies::SUCCUBUS_LOADER, {{3.0, 4.0}}},
        {Enemies::FIRE_ELEMENTAL_LOADER, {{1.0, 1.3}, {1.5, 2.0}}},
    };
    for (const auto& row : rows) {
        auto enemy = assets().instantiate_as<Enemy>(row.path);
        ASSERT_TRUE(enemy) << row.path;
        // Must stop the test on a mismatch, because the loop below indexes the enemy's steps by
        // the length of the row.
        ASSERT_EQ(enemy->_patterns.size(), row.steps.size()) << row.path;
        for (size_t i = 0; i < row.steps.size(); ++i) {
            const EnemyPattern& step = enemy->_patterns[i];
            EXPECT_DOUBLE_EQ(step.min_duration, row.steps[i].low) << row.path << " step " << i;
            EXPECT_DOUBLE_EQ(step.max_duration, row.steps[i].high) << row.path << " step " << i;
            EXPECT_EQ(step.ignore_attraction, row.steps[i].no_pull) << row.path << " step " << i;
        }
    }
}

class RegularEnemiesTest : public EnemyTest {
protected:
    RegularEnemiesTest() { register_catalog(assets()); }

    // Returns null when the path yields no enemy. The position is set before the enemy joins the
    // arena, so its placement happens at the right spot, and it is listed by hand as in add_enemy.
    Enemy* place(const std::string& path, Vec2 position) {
        auto enemy = assets().instantiate_as<Enemy>(path);
        if (!enemy) return nullptr;
        enemy->set_position(position);
        Enemy* placed = harness.arena().add_child(std::move(enemy));
        harness.arena().enemies.emplace_back(placed);
        return placed;
    }

    std::vector<Vec2> shot_directions() {
        std::vector<Vec2> list;
        for (const auto& child : harness.arena().projectiles().get_children()) {
            if (auto* shot = dynamic_cast<Projectile*>(child.get())) list.push_back(shot->direction);
        }
        return list;
    }
};

TEST_F(RegularEnemiesTest, EachBuiltKindFightsForTenSecondsAndCanBeKilled) {
    // One player for every kind; a kind whose player has fallen fights on toward where it wanders.
    harness.add_player({}, {500, 650});
    for (const std::string& path : built_regular_kinds()) {
        SCOPED_TRACE(path);
        // A new log for each kind, so that an enemy allocated at the address of a freed one cannot
        // inherit its count. It is also handed over as the owner of the shot connection below.
        auto deaths = watch_deaths();
        Enemy* enemy = place(path, {500, 200});
        ASSERT_TRUE(enemy);
        WeakRef<Enemy> ref(enemy);
        int shots = 0;
        bool charged = false;
        enemy->get_main_weapon().on_projectile_shoot.connect(deaths.get(), [&shots] { ++shots; });
        // Six hundred frames at 60 a second make the ten seconds. The move state is sampled after
        // each one because a charge may be over long before the end.
        for (int frame = 0; frame < 600; ++frame) {
            harness.frames(1);
            ASSERT_TRUE(ref.is_valid());
            charged |= ref->get_move_state() == Enemy::CHARGE;
        }
        // Every kind attacks within ten seconds: with its weapon or by charging.
        EXPECT_TRUE(shots > 0 || charged);
        const Rect2 arena(0, 0, 1000, 800);
        // Allows positions from -40 to 1040 across and -40 to 840 down, so an enemy may overlap a
        // border but not wander off.
        EXPECT_TRUE(arena.grow(40).has_point(ref->get_global_position())) << "left the arena";
        // Damage equal to the full hit points kills the enemy whatever the fight has left it. The
        // state changes at once, while the node goes later, within the half second that follows.
        ref->hurt({.damage = ref->max_hit_points});
        EXPECT_EQ(ref->get_move_state(), Enemy::DEAD);
        harness.step(0.5);
        // The enemy has been freed by now; its pointer serves only as a key for the count.
        EXPECT_EQ(deaths->count(enemy), 1u);
        EXPECT_FALSE(ref.is_valid());
        // A fresh arena for the next kind.
        for (const auto& child : harness.arena().projectiles().get_children()) child->queue_free();
        // The queued removals take effect during this frame, so the next kind does not start among
        // old shots.
        harness.frames(1);
    }
}

// Fans aimed at the nearest player take the aim once; upward fans always point up.
TEST_F(RegularEnemiesTest, FansKeepTheirAimAndTheirAngles) {
    // The angles are offsets from the aim, in firing order. The warlock's and the gargoyle's rows
    // go out and come back, as a reversed fan does.
    struct Row {
        const char* path;
        std::vector<double> angles;
        bool upward;
    } rows[] = {
        {Enemies::SCORPION_LOADER, {-0.2, 0.0, 0.2}, false},
        {Enemies::INKBENDER_LOADER, {-0.2, 0.0, 0.2}, false},
        {Enemies::ORC_WARLOCK_LOADER, {-0.2, 0.0, 0.2, 0.0}, false},
        {Enemies::GHOUL_LOADER, {-0.2, 0.0, 0.2}, true},
        {Enemies::GARGOYLE_LOADER, {-0.1, 0.1, -0.1}, true},
    };
    harness.add_player({}, {500, 650});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        Enemy* enemy = place(row.path, {300, 300});
        WeakRef<Enemy> ref(enemy);
        // The shots in the order they enter the arena.
        std::vector<Vec2> directions;
        // Weak references rather than addresses: a shot that has gone reads as null, so a new shot
        // allocated in its place is not mistaken for a known one.
        std::vector<WeakRef<Projectile>> seen;
        // Gives up after six seconds and stops as soon as one fan is complete, before a second
        // volley can matter.
        for (int frame = 0; frame < 60 * 6 && directions.size() < row.angles.size(); ++frame) {
            harness.frames(1);
            for (const auto& child : harness.arena().projectiles().get_children()) {
                auto* shot = dynamic_cast<Projectile*>(child.get());
                if (!shot) continue;
                bool known = false;
                for (const auto& old : seen) known |= old.get() == shot;
                if (known) continue;
                seen.emplace_back(shot);
                directions.push_back(shot->direction);
            }
        }
        ASSERT_GE(directions.size(), row.angles.size());
        // An upward fan has a known aim. For the others it is worked back from the first shot: one
        // that left at -0.2 is turned by +0.2 to give the centre line. The first shot then agrees
        // with itself, and the real check is on the later ones, which would drift if the enemy
        // aimed anew for each.
        const Vec2 first = row.upward ? Vec2{0, -1} : directions[0].rotated(-row.angles[0]);
        for (size_t i = 0; i < row.angles.size(); ++i) {
            const Vec2 expected = first.rotated(row.angles[i]);
            EXPECT_NEAR(directions[i].x, expected.x, 1e-4) << "shot " << i;
            EXPECT_NEAR(directions[i].y, expected.y, 1e-4) << "shot " << i;
        }
        // The enemy goes together with its shots, otherwise its next volley would be counted for
        // the following row.
        ref->queue_free();
        for (const auto& child : harness.arena().projectiles().get_children()) child->queue_free();
        harness.frames(1);
    }
}

// Shot times over 20 s: a single step shoots once at its end with a fresh duration each time; a
// burst shoots every tenth of a second after its walk. Each wait may end a frame late.
TEST_F(RegularEnemiesTest, StepsShootAtTheirEndsWithFreshDurations) {
    constexpr double FRAME = 1.0 / 60.0;
    struct Row {
        const char* path;
        int burst;  // shots per cycle
        double gap_low, gap_high;
    } rows[] = {
        {Enemies::SLIME_LOADER, 1, 1.0, 2.0},
        {Enemies::SPIDER_LOADER, 1, 2.0, 4.0},
        {Enemies::BUBBLEMANCER_LOADER, 10, 2.0, 3.0},
        {Enemies::WINGED_KOBOLD_LOADER, 8, 2.0, 2.0},
    };
    harness.add_player({}, {500, 650});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        Enemy* enemy = place(row.path, {500, 250});
        WeakRef<Enemy> ref(enemy);
        std::vector<double> times;
        double now = 0.0;
        // The lambda writes to locals of this iteration, so the enemy must be removed before they
        // go out of scope.
        enemy->get_main_weapon().on_projectile_shoot.connect(enemy, [&times, &now] { times.push_back(now); });
        for (int frame = 0; frame < 60 * 20; ++frame) {
            // Moved on before the frame runs, so a shot carries the time at the end of the frame
            // in which it left.
            now += FRAME;
            harness.frames(1);
        }
        // Three full cycles leave at least two gaps between cycles, so the list of gaps is not
        // empty when its extremes are taken below.
        ASSERT_GE(times.size(), static_cast<size_t>(3 * row.burst));
        std::vector<double> gaps;
        for (size_t i = 1; i < times.size(); ++i) {
            const double gap = times[i] - times[i - 1];
            // With a burst of ten, shots 0 to 9 belong together, so gaps 1 to 9 are burst spacing
            // and gap 10 spans the next walk.
            if (row.burst > 1 && i % static_cast<size_t>(row.burst) != 0) {
                EXPECT_NEAR(gap, 0.1, FRAME + 1e-9) << "burst shot " << i;
            } else {
                // A cycle's walk, then the first shot of the next burst a tenth of a second later.
                const double extra = row.burst > 1 ? 0.1 : 0.0;
                EXPECT_GE(gap, row.gap_low + extra - 1e-9) << "shot " << i;
                // For the bubblemancer this allows 2.1 s up to 3.0 + 0.1 + 2/60, about 3.13 s. The
                // two frames cover the walk and the first burst step each ending late.
                EXPECT_LE(gap, row.gap_high + extra + 2 * FRAME) << "shot " << i;
                gaps.push_back(gap);
            }
        }
        // Kinds with a fixed walk are left out, since their gaps may rightly all be equal.
        if (row.gap_high > row.gap_low) {
            EXPECT_NE(*std::min_element(gaps.begin(), gaps.end()), *std::max_element(gaps.begin(), gaps.end()))
                << "each duration is drawn anew";
        }
        ref->queue_free();
        for (const auto& child : harness.arena().projectiles().get_children()) child->queue_free();
        harness.frames(1);
    }
}

TEST_F(RegularEnemiesTest, TheOrcHuntersOneUpwardShotLeavesAsASpread) {
    harness.add_player({}, {500, 650});
    place(Enemies::ORC_HUNTER_LOADER, {500, 400});
    size_t shots = 0;
    // Stops at the first frame that shows a shot. Its step lasts at most 4 s, so five are enough,
    // and finding more than one projectile at that moment shows that they left together.
    for (int frame = 0; frame < 60 * 5 && shots == 0; ++frame) {
        harness.frames(1);
        shots = shot_directions().size();
    }
    EXPECT_GT(shots, 1u);
    for (Vec2 direction : shot_directions()) EXPECT_LT(direction.y, 0.0f) << "every arrow leaves upward";
}

TEST_F(RegularEnemiesTest, PoisonousKindsStartTheirPuddleTimerAtPlacement) {
    harness.add_player({}, {500, 650});
    for (const char* path : {Enemies::SLIME_LOADER, Enemies::INKBENDER_LOADER}) {
        Enemy* enemy = place(path, {500, 300});
        harness.frames(1);
        EXPECT_FALSE(enemy->get_poison_puddle_timer().is_stopped()) << path;
    }
    // The contrast case: a kind without poison must leave the timer stopped, which shows that
    // placement alone does not start it.
    Enemy* still = place(Enemies::SPIDER_LOADER, {300, 300});
    harness.frames(1);
    EXPECT_TRUE(still->get_poison_puddle_timer().is_stopped());
    // A preview in a choice frame drops nothing into the arena.
    auto preview = assets().instantiate_as<Enemy>(Enemies::SLIME_LOADER);
    // Has to be set before the enemy joins the arena, because joining is what starts the timer.
    preview->is_preview = true;
    Enemy* shown = harness.arena().add_child(std::move(preview));
    harness.frames(1);
    EXPECT_TRUE(shown->get_poison_puddle_timer().is_stopped());
}

}  // namespace
}  // namespace qv
