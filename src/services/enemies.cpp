/*
 * Fills the current room with freshly built enemies. The game mode selects one of three draw
 * functions; each appends Picks, a loader path with optional hit points, and get_random_enemies
 * then instantiates the picks in that order. Random choices go through the run's own generator, so
 * the number and order of draws are part of the result: one draw more or less changes what is
 * drawn after it. A state that matches no case yields no enemy rather than an error.
 */
#include "services/enemies.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/resources/asset_registry.hpp"
#include "entities/enemies/enemy.hpp"
#include "services/game.hpp"
#include "services/game_state_fields.hpp"

namespace qv {

// The saved boss-rush indices are bounded by this list's length.
static_assert(Enemies::BOSS_RUSH_LOADERS.size() == BOSS_RUSH_BOSS_COUNT);
namespace {

constexpr int ENDLESS_BOSS_HIT_POINTS = 7000;
constexpr int ENDLESS_REGULAR_HIT_POINTS = 500;
constexpr int BOSS_RUSH_GOD_HIT_POINTS = 10000;
constexpr int BOSS_RUSH_BOSS_HIT_POINTS = 7000;
constexpr int BANKER_HIT_POINTS_PER_FLOOR = 20000;
constexpr int ENDLESS_BASE_COUNT = 9;
constexpr int NORMAL_BASE_COUNT = 3;
constexpr int TRIAL_ROOM_COUNT = 13;
constexpr int64_t FINAL_FIGHT_INDEX = -2;

// Truncates as computed; what lies beyond an int is held at its ends.
int cut_to_whole(double value) {
    // Written as a negation so that NaN, for which value > 0.0 is false, also gives 0.
    if (!(value > 0.0)) return 0;
    // Has to come before the cast: converting a double that does not fit an int is undefined.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

using E = Enemies;
constexpr const char* BANKER[] = {E::MECHA_BANKER_LOADER};
constexpr const char* FLOOR_1_BOSSES[] = {E::ARCANE_GOLEM_LOADER, E::FAIRY_QUEEN_LOADER, E::MECHA_GOLEM_LOADER,
                                          E::UMBER_HULK_LOADER};
constexpr const char* FLOOR_2_BOSSES[] = {E::GIANT_TOAD_LOADER, E::WOLF_LOADER, E::SHIELD_GUARDIAN_LOADER};
constexpr const char* FLOOR_3_BOSSES[] = {E::YETI_LOADER, E::FROST_GIANT_LOADER, E::FISHFOLK_BRUTE_LOADER};
constexpr const char* FAMINE[] = {E::FAMINE_LOADER};
constexpr const char* PESTILENCE[] = {E::PESTILENCE_LOADER};
constexpr const char* WAR[] = {E::WAR_LOADER};
constexpr const char* VILLAIN[] = {E::VILLAIN_LOADER};
constexpr const char* CONQUEST[] = {E::CONQUEST_LOADER};
constexpr const char* GOD[] = {E::GOD_LOADER};
constexpr const char* ARCHANGEL[] = {E::ARCHANGEL_LOADER};
constexpr const char* ANGEL[] = {E::ANGEL_LOADER};
constexpr const char* DEATH[] = {E::DEATH_LOADER};
constexpr const char* LAVA_DEMON[] = {E::LAVA_DEMON_LOADER};

}  // namespace

Enemies::Enemies(Game& game) : game_(game) {}

std::span<const char* const> Enemies::floor_kinds(int64_t floor) {
    // Thirty kinds at five a floor give floors 1 to 6; floor 3 takes indices 10 to 14, from the
    // Bubblemancer to the Inkbender. The check comes first because subspan with an offset past the
    // end is undefined.
    if (floor < 1 || floor > static_cast<int64_t>(REGULAR_LOADERS.size() / KINDS_PER_FLOOR)) return {};
    return std::span<const char* const>(REGULAR_LOADERS).subspan(static_cast<size_t>((floor - 1) * KINDS_PER_FLOOR),
                                                                 KINDS_PER_FLOOR);
}

const char* Enemies::pick(std::span<const char* const> candidates) {
    // Returns before the generator is touched, so an empty list leaves later draws unchanged.
    if (candidates.empty()) return nullptr;
    const int64_t index = game_.random_gen.randi_range(0, static_cast<int64_t>(candidates.size()) - 1);
    return candidates[static_cast<size_t>(std::clamp<int64_t>(index, 0, static_cast<int64_t>(candidates.size()) - 1))];
}

std::vector<std::unique_ptr<Enemy>> Enemies::get_random_enemies() {
    std::vector<Pick> picks;
    switch (game_.state.game_mode) {
        case GameMode::endless: draw_endless(picks); break;
        case GameMode::boss_rush: draw_boss_rush(picks); break;
        case GameMode::normal: draw_normal(picks); break;
    }
    std::vector<std::unique_ptr<Enemy>> enemies;
    enemies.reserve(picks.size());
    for (const Pick& chosen : picks) {
        auto enemy = assets().instantiate_as<Enemy>(chosen.loader);
        // Every kind of the roster is registered; a missing one is a catalog fault.
        assert(enemy && "a roster kind without a scene");
        // Where NDEBUG removes the assert, a missing scene leaves the room one enemy short instead
        // of dereferencing null.
        if (!enemy) continue;
        if (chosen.max_hit_points) enemy->max_hit_points = *chosen.max_hit_points;
        enemy->definition = chosen.loader;
        enemies.push_back(std::move(enemy));
    }
    return enemies;
}

void Enemies::draw_endless(std::vector<Pick>& picks) {
    const GameState& state = game_.state;
    const int64_t level = std::clamp<int64_t>(state.level, 1, MAX_LEVEL);
    const int64_t floor = (level - 1) / 10 + 1;
    // Floor 1 gives (1 + 2) / 5 = 0.6, so 4200 hit points for a boss and 300 for a regular; floor
    // 4 gives (32 + 2) / 5 = 6.8, so 47600 and 3400. At level 9999, floor 1000, both products
    // exceed an int and cut_to_whole holds them.
    const double factor = (std::pow(static_cast<double>(floor), 2.5) + 2.0) / 5.0;
    if (state.is_boss_room() || state.is_banker_boss_room()) {
        const char* boss = nullptr;
        if (state.is_banker_boss_room()) {
            boss = pick(BANKER);
        } else if (level % 40 == 0) {
            boss = pick(ENDLESS_FINAL_BOSS_LOADERS);
        } else {
            boss = pick(ENDLESS_BOSS_LOADERS);
        }
        // The boss goes in first and does not end the function: the regular crowd joins it.
        if (boss) picks.push_back({boss, cut_to_whole(ENDLESS_BOSS_HIT_POINTS * factor)});
    }
    // Half the floor, rounded down, is added: 9 enemies on floor 1, 11 on floor 4, 509 on floor
    // 1000.
    const int count = ENDLESS_BASE_COUNT + static_cast<int>(static_cast<double>(floor) / 2.0);
    const int hit_points = cut_to_whole(ENDLESS_REGULAR_HIT_POINTS * factor);
    for (int i = 0; i < count; ++i) {
        if (const char* kind = pick(REGULAR_LOADERS)) picks.push_back({kind, hit_points});
    }
}

void Enemies::draw_boss_rush(std::vector<Pick>& picks) const {
    const GameState& state = game_.state;
    const int64_t level = std::clamp<int64_t>(state.level, 1, MAX_LEVEL);
    // Grows with the level, not the floor: level 1 gives 3 / 7, so 3000 hit points for a boss and
    // 4285 for God.
    const double factor = (std::pow(static_cast<double>(level), 1.55) + 2.0) / 7.0;
    const int boss_hit_points = cut_to_whole(BOSS_RUSH_BOSS_HIT_POINTS * factor);
    const int64_t selected = state.boss_rush_selected_boss_index;
    // The final fight sets God beside each listed boss whose index is not among the defeated ones;
    // with all of them defeated God stands alone.
    if (selected == FINAL_FIGHT_INDEX) {
        picks.push_back({GOD_LOADER, cut_to_whole(BOSS_RUSH_GOD_HIT_POINTS * factor)});
        const auto& defeated = state.boss_rush_defeated_boss_indices;
        for (size_t index = 0; index < BOSS_RUSH_LOADERS.size(); ++index) {
            if (std::find(defeated.begin(), defeated.end(), static_cast<int64_t>(index)) != defeated.end()) continue;
            picks.push_back({BOSS_RUSH_LOADERS[index], boss_hit_points});
        }
    } else if (selected >= 0 && selected < static_cast<int64_t>(BOSS_RUSH_LOADERS.size())) {
        // Any other index, such as -1 or 20, adds nobody. No random draw is made in this mode.
        picks.push_back({BOSS_RUSH_LOADERS[static_cast<size_t>(selected)], boss_hit_points});
    }
}

void Enemies::draw_normal(std::vector<Pick>& picks) {
    const GameState& state = game_.state;
    const int64_t level = std::clamp<int64_t>(state.level, 1, MAX_LEVEL);
    // Level 25 is floor 3, room 5; level 30 is floor 3, room 10.
    const int64_t floor = (level - 1) / 10 + 1;
    const int64_t room = (level - 1) % 10 + 1;
    // Tested before the boss rooms. Only floors 2 to 4 have a horseman; elsewhere the span stays
    // empty and the room gets no enemy.
    if (state.is_newspaper_room()) {
        std::span<const char* const> horseman;
        if (floor == 2) horseman = FAMINE;
        if (floor == 3) horseman = PESTILENCE;
        if (floor == 4) horseman = WAR;
        if (const char* chosen = pick(horseman)) picks.push_back({chosen, std::nullopt});
        return;
    }
    if (state.is_boss_room()) {
        draw_normal_boss(picks, floor);
        return;
    }
    if (state.is_banker_boss_room()) {
        picks.push_back({MECHA_BANKER_LOADER, cut_to_whole(static_cast<double>(BANKER_HIT_POINTS_PER_FLOOR) *
                                                           static_cast<double>(floor))});
        return;
    }
    // Rooms 1 to 3 add nobody, 4 to 7 one, 8 to 10 two, before the difficulty has its say.
    int64_t extra = room / 4;
    switch (state.difficulty_level) {
        case DifficultyLevel::simple:
        case DifficultyLevel::easier:
            // May take extra to -1, which leaves two enemies in rooms 1 to 3.
            if (game_.random_gen.randf() < 0.6) --extra;
            break;
        case DifficultyLevel::medium: break;
        case DifficultyLevel::hard:
            if (game_.random_gen.randf() < 0.4) ++extra;
            break;
        case DifficultyLevel::extreme:
            if (game_.random_gen.randf() < 0.8) ++extra;
            break;
    }
    // A trial room ignores extra, yet any roll above has already been drawn and keeps its place in
    // the seeded sequence.
    const int64_t count = state.room_type == RoomType::trial ? TRIAL_ROOM_COUNT : NORMAL_BASE_COUNT + extra;
    const std::span<const char* const> kinds = floor_kinds(floor);
    for (int64_t i = 0; i < count; ++i) {
        if (const char* kind = pick(kinds)) picks.push_back({kind, std::nullopt});
    }
}

void Enemies::draw_normal_boss(std::vector<Pick>& picks, int64_t floor) {
    const GameState& state = game_.state;
    std::span<const char* const> candidates;
    switch (floor) {
        case 1:
            candidates = FLOOR_1_BOSSES;
            break;
        case 2: candidates = FLOOR_2_BOSSES; break;
        case 3: candidates = FLOOR_3_BOSSES; break;
        case 4:
            // add_beaten_horseman adds no duplicates, so it takes three different horsemen to
            // reach a size of 3.
            if (state.beaten_horsemen.size() < 3) {
                candidates = VILLAIN;
            } else {
                candidates = CONQUEST;
            }
            break;
        case 5:
            if (state.is_gods_boss_room()) {
                candidates = GOD;
            } else if (state.is_archangel_boss_room()) {
                candidates = ARCHANGEL;
            } else {
                candidates = ANGEL;
            }
            break;
        case 6:
            if (state.is_death_boss_room()) {
                candidates = DEATH;
            } else {
                candidates = LAVA_DEMON;
            }
            break;
        // Other floors leave candidates empty: pick returns null and no boss is added.
        default: break;
    }
    if (const char* boss = pick(candidates)) picks.push_back({boss, std::nullopt});
}

}  // namespace qv
