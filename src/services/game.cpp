/*
 * Keeps the game record: it is loaded when the object is built, changed by the run methods and
 * written back to storage. Starting a run, moving to a level and quitting change state first and
 * end in persist_state, so the file holds the finished result, new doors included. The seeded
 * generator travels with the record through run_seed, while the global one serves rolls that need
 * not repeat. Beside this stand lookups over characters and beaten bosses, luck-bent rolls and a
 * watch on the frame rate.
 */
#include "services/game.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/clock.hpp"
#include "engine/platform/os.hpp"
#include "engine/scene/scene_tree.hpp"
#include "services/game_state_fields.hpp"
#include "services/game_state_json.hpp"
#include "services/input_helper.hpp"
#include "services/items.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

const std::string BACKUP_PATH = std::string(Game::SAVE_PATH) + ".bak";

const char* describe(Game::SaveFailure failure) {
    switch (failure) {
        case Game::SaveFailure::no_data_folder:
            return "no data folder can be found or made";
        case Game::SaveFailure::write_failed:
            return "the data folder refused the file";
        case Game::SaveFailure::unreadable_file_in_the_way:
            return "an unreadable save file could not be put aside";
    }
    return "";
}

int64_t now_msec() { return static_cast<int64_t>(Clock::ticks_msec()); }

template <typename List, typename Value>
bool contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

Game::Game(const Items& items, Storage storage) : items_(items), storage_(std::move(storage)) { load_state(); }

void Game::start_new_run(std::vector<PlayerState> players) {
    set_new_players_accepted(false);
    reset_time_scale();
    // Has to precede the doors and the save, so that the run_seed written below belongs to this
    // run.
    random_gen.randomize();
    global_rng().randomize();

    // Every run field takes its fresh value; the few a run takes from elsewhere follow.
    reset_run_fields(state, game_state_fields());
    state.game_mode = state.default_game_mode;
    state.difficulty_level = state.default_difficulty_level;
    state.level = 1;
    state.players = std::move(players);
    // Restarts the play clock here, so the save below does not count the time since the previous
    // one.
    state.last_ticks_msec = now_msec();

    state.coin_deposit = std::max<int64_t>(state.coin_deposit, 0);
    state.heart_deposit = std::max<int64_t>(state.heart_deposit, 0);

    // The held reset restarts from the records as they were before the boss-rush gifts.
    state.initial_players = state.players;

    if (state.game_mode == GameMode::boss_rush) {
        state.coins = 70;
        for (PlayerState& player : state.players) {
            player.add_item_id(item_id_v<ReviveItem>);
            // 0 marks an empty slot; a single-use item already held is kept.
            if (player.single_use_item_id == 0) player.single_use_item_id = item_id_v<SingleUseRerollItem>;
            if (player.has_item<TheChallengeItem>()) continue;
            if (player.has_item<NoHeartItem>()) {
                player.nb_shields = 8;
            } else {
                player.hit_points = PlayerState::MAX_HIT_POINTS;
                player.max_hit_points = PlayerState::MAX_HIT_POINTS;
            }
        }
    }

    state.room_type = RoomType::start;
    generate_doors_for_current_room();
    persist_state();
}

void Game::set_next_level(RoomType room_type) {
    reset_time_scale();
    ++state.level;
    state.room_type = room_type;
    state.nb_player_damages_in_room = 0;
    // Looks at the level already raised: the first room of a floor empties the history and is not
    // itself entered in it.
    if (state.get_room_number() == 1) {
        state.previous_rooms.clear();
    } else {
        state.previous_rooms.push_back(room_type);
    }
    generate_doors_for_current_room();
    persist_state();
}

void Game::set_specific_level(int64_t level) {
    state.level = level;
    state.nb_player_damages_in_room = 0;
    int64_t room = state.get_room_number();
    // A jump has no chosen door, so rooms 1 and 10 get their fixed types and all others become
    // shops; previous_rooms is left untouched.
    state.room_type = room == 1 ? RoomType::start : room == 10 ? RoomType::boss : RoomType::shop;
    generate_doors_for_current_room();
    persist_state();
}

void Game::quit_run() {
    set_new_players_accepted(true);
    reset_time_scale();
    state.level = 0;
    persist_state();
}

void Game::reset_time_scale() { OS::set_time_scale(1.0); }

// Pads join freely between runs only. A game of its own (outside the services) has no pads.
void Game::set_new_players_accepted(bool accepted) {
    Services* services = Services::current();
    if (services && &services->game() == this) services->input_helper().accept_new_player = accepted;
}

bool Game::persist_state(bool save_seed) {
    // With save_seed false the earlier run_seed stays in the record, so a reload resumes the
    // generator from that older point.
    if (save_seed) state.run_seed = static_cast<int64_t>(random_gen.get_state());
    // Emitted before anything is written: changes that listeners make to state reach the file, and
    // the signal does not tell whether the write succeeds.
    state_persisted.emit(save_seed);
    // Play time never goes backwards, whatever the clock reading in the record, and never wraps.
    int64_t now = now_msec();
    state.time_msec = saturating_add(state.time_msec, std::max<int64_t>(now - state.last_ticks_msec, 0), 0,
                                     PLAY_TIME_BOUNDS.max);
    // Moved even when the save below fails, so the same stretch is not counted twice.
    state.last_ticks_msec = now;
    std::optional<SaveFailure> failure;
    if (!storage_.has_directory()) {
        failure = SaveFailure::no_data_folder;
    } else if (saving_blocked_) {
        failure = SaveFailure::unreadable_file_in_the_way;
    } else if (!storage_.write_atomic(SAVE_PATH, game_state_to_json(state), true)) {
        failure = SaveFailure::write_failed;
    }
    if (!failure) return true;
    report_save_failure(*failure);
    return false;
}

void Game::report_save_failure(SaveFailure failure) {
    // One bit per kind of failure: each is logged once in the life of this object, but the signal
    // goes out every time.
    unsigned bit = 1u << static_cast<unsigned>(failure);
    if (!(logged_save_failures_ & bit)) {
        logged_save_failures_ |= bit;
        std::fprintf(stderr, "Progress not saved: %s\n", describe(failure));
    }
    save_failed.emit(failure);
}

void Game::load_state() {
    std::optional<GameState> loaded = read_save_file();
    if (loaded) {
        state = std::move(*loaded);
        // persist_state stored the generator's unsigned state as a signed number; casting back
        // restores the same bits.
        random_gen.set_state(static_cast<uint64_t>(state.run_seed));
        repair_player_records();
    } else {
        state = GameState{};
    }
    // The reading in the file belongs to an earlier start of the program.
    state.last_ticks_msec = now_msec();
}

// The file, else its backup. A file that cannot be read (whatever stands at its name) is put
// aside first, so that the next save can neither replace the only good copy nor make the broken
// one the backup; where it cannot be, nothing is saved.
std::optional<GameState> Game::read_save_file() {
    saving_blocked_ = false;
    bool has_file = storage_.is_taken(SAVE_PATH);
    if (has_file) {
        if (std::optional<GameState> read = read_record_file(SAVE_PATH)) return read;
    }
    bool has_backup = storage_.is_taken(BACKUP_PATH);
    std::optional<GameState> from_backup;
    if (has_backup) from_backup = read_record_file(BACKUP_PATH);
    // Reached with has_file only when the file proved unreadable. It is moved away even if the
    // backup was good, since the next save writes to that name.
    if (has_file) {
        saving_blocked_ = !put_aside(SAVE_PATH);
    } else if (has_backup && !from_backup) {
        saving_blocked_ = !put_aside(BACKUP_PATH);
    }
    return from_backup;
}

std::optional<GameState> Game::read_record_file(std::string_view name) const {
    std::optional<std::string> bytes = storage_.read_bytes(name, MAX_SAVE_FILE_BYTES);
    if (!bytes) return std::nullopt;
    return game_state_from_json(*bytes);
}

bool Game::put_aside(std::string_view name) {
    // Tries the plain name, then the suffixes .1, .2 and so on below MAX_UNREADABLE_COPIES. A
    // taken name is skipped so that no earlier copy is overwritten, and a failed rename moves on
    // to the next name.
    for (int copy = 0; copy < MAX_UNREADABLE_COPIES; ++copy) {
        std::string target(UNREADABLE_PATH);
        if (copy > 0) target += "." + std::to_string(copy);
        if (storage_.is_taken(target)) continue;
        if (storage_.rename(name, target)) return true;
    }
    return false;
}

// A record must start with a starting item; others become the mage's.
void Game::repair_player_records() {
    // Both lists are mended, because the held reset restarts from initial_players.
    for (std::vector<PlayerState>* records : {&state.players, &state.initial_players}) {
        for (PlayerState& player : *records) {
            const std::vector<int64_t>& ids = player.item_ids();
            if (!ids.empty() && contains(items_.STARTING_ITEMS_POOL, ids.front())) continue;
            // The edit is made on a copy, since ids is a read-only reference. The starting item
            // goes in front and the rest keep their order; an empty list ends up with that one
            // item.
            std::vector<int64_t> repaired = ids;
            repaired.insert(repaired.begin(), item_id_v<BaseHeroItem>);
            player.set_item_ids(std::move(repaired));
        }
    }
}

double Game::get_difficulty_adjustement() const { return get_difficulty_adjustement(state.difficulty_level); }

double Game::get_difficulty_adjustement(DifficultyLevel level) {
    switch (level) {
        case DifficultyLevel::easier:
        case DifficultyLevel::simple:
            return 1.2;
        case DifficultyLevel::medium:
            return 1.0;
        case DifficultyLevel::hard:
            return 0.85;
        case DifficultyLevel::extreme:
            return 0.7;
    }
    return 1.0;
}

int64_t Game::luck_based_randi_range(int64_t from, int64_t to, bool use_seed) {
    // A seeded roll advances the generator that persist_state saves and so shifts the run's later
    // draws; the global one leaves them alone.
    double r = use_seed ? random_gen.randf() : global_rng().randf();
    return luck_based_value(from, to, r, state.luck_factor, state.difficulty_level);
}

// Maps r in 0 to 1 onto from..to, both included, bent by luck. Luck 1 on medium gives exponent 1
// and an even spread: range 1 to 4 with r = 0.25 gives 2. Luck 2 makes the exponent 1/4, bends
// 0.25 to 0.707 and gives 3. On extreme, luck 1 bends r = 0.5 to about 0.243 and gives 1 instead
// of 3.
int64_t Game::luck_based_value(int64_t from, int64_t to, double r, double luck_factor, DifficultyLevel level) {
    double adjustment = get_difficulty_adjustement(level);
    // A coin toss is bent less on the hard difficulties.
    if (adjustment < 1.0 && to - from == 1) adjustment += 0.2;
    double scaled = luck_factor * adjustment;
    double exponent = 1.0 / (scaled * scaled);
    double bent = std::pow(r, exponent);
    // A NaN from the luck factor becomes 0, the low end, because casting NaN to an integer is
    // undefined. Luck 0 makes the exponent infinite, and pow then gives 0 by itself for r below 1.
    if (!std::isfinite(bent)) bent = 0.0;
    auto result = from + static_cast<int64_t>(std::floor(static_cast<double>(to - from + 1) * bent));
    // r = 1 would give to + 1.
    return std::min(result, to);
}

void Game::add_discovered_item(int64_t item_id) {
    if (!contains(state.discovered_item_ids, item_id)) state.discovered_item_ids.push_back(item_id);
}

const Game::CharacterRow* Game::find_character(int64_t starting_item_id) {
    for (const CharacterRow& row : CHARACTERS) {
        if (row.starting_item_id == starting_item_id) return &row;
    }
    return nullptr;
}

Character Game::get_character(int64_t starting_item_id) {
    const CharacterRow* row = find_character(starting_item_id);
    return row ? row->character : Character::mage;
}

std::string_view Game::get_costume_name(int64_t starting_item_id) {
    // The enumerator's value is the index, so COSTUME_NAMES has to follow the order of Character.
    return COSTUME_NAMES[static_cast<size_t>(get_character(starting_item_id))];
}

std::string_view Game::get_weapon_name(int64_t starting_item_id) {
    const CharacterRow* row = find_character(starting_item_id);
    return row ? row->weapon_name : "staff";
}

void Game::mark_boss_as_beaten(FinalBoss boss) {
    for (const PlayerState& player : state.players) {
        // operator[] creates the list at a character's first victory; two players with the same
        // character add the boss once.
        std::vector<FinalBoss>& beaten = state.beaten_bosses[player.get_character()];
        if (!contains(beaten, boss)) beaten.push_back(boss);
    }
}

void Game::add_beaten_horseman(int64_t horseman) {
    if (!contains(state.beaten_horsemen, horseman)) state.beaten_horsemen.push_back(horseman);
}

bool Game::has_beaten_base_boss(FinalBoss boss) const {
    // A base boss counts as beaten in its hard and extreme grades too, by any character; a grade
    // passed in directly is looked up alone.
    std::vector<FinalBoss> grades{boss};
    switch (boss) {
        case FinalBoss::villain:
            grades.insert(grades.end(), {FinalBoss::villain_hard, FinalBoss::villain_extreme});
            break;
        case FinalBoss::angel:
            grades.insert(grades.end(), {FinalBoss::angel_hard, FinalBoss::angel_extreme});
            break;
        case FinalBoss::archangel:
            grades.insert(grades.end(), {FinalBoss::archangel_hard, FinalBoss::archangel_extreme});
            break;
        case FinalBoss::demon:
            grades.insert(grades.end(), {FinalBoss::demon_hard, FinalBoss::demon_extreme});
            break;
        case FinalBoss::death:
            grades.insert(grades.end(), {FinalBoss::death_hard, FinalBoss::death_extreme});
            break;
        default:
            break;
    }
    for (const auto& [character, beaten] : state.beaten_bosses) {
        for (FinalBoss grade : grades) {
            if (contains(beaten, grade)) return true;
        }
    }
    return false;
}

bool Game::has_beaten_death_extreme_with_all_characters() const {
    // Counts on the Character values running from 0 to CHARACTER_COUNT - 1 without gaps. find is
    // used because operator[] would insert and cannot be called on a const map.
    for (int number = 0; number < CHARACTER_COUNT; ++number) {
        auto found = state.beaten_bosses.find(static_cast<Character>(number));
        if (found == state.beaten_bosses.end() || !contains(found->second, FinalBoss::death_extreme)) return false;
    }
    return true;
}

void Game::go_to_store() {
    std::string platform = OS::get_name();
    if (platform == "Android") {
        OS::open_url(android_store_url);
    } else if (platform == "iOS") {
        OS::open_url(ios_store_url);
    }
}

void Game::govern_frame_rate(SceneTree& tree) {
    // While effects are lightened is_full_fps is false, so even slow frames take the else branch:
    // full tick rate, no mark, and no second task over the first.
    if (is_full_fps && tree.get_fps() < SLOW_FPS) {
        tree.set_physics_ticks_per_second(SLOW_PHYSICS_TICKS);
        uint64_t now = Clock::ticks_msec();
        // The first slow call sets the mark, and a single call at normal speed clears it, so only
        // an unbroken slow stretch longer than SLOW_STRETCH_MSEC starts the task.
        if (slow_frames_mark_ == 0) {
            // 0 means "no mark": a stretch that begins at the clock's very start is marked at 1.
            slow_frames_mark_ = std::max<uint64_t>(now, 1);
        } else if (now > slow_frames_mark_ + SLOW_STRETCH_MSEC) {
            slow_frames_mark_ = 0;
            tasks_.start(lighten_effects_for_a_while(&tree));
        }
    } else {
        tree.set_physics_ticks_per_second(FULL_PHYSICS_TICKS);
        slow_frames_mark_ = 0;
    }
}

// The wait follows the world's pause.
Task Game::lighten_effects_for_a_while(SceneTree* tree) {
    is_full_fps = false;
    co_await tree->wait(LIGHTENED_EFFECTS_SECONDS);
    // From here govern_frame_rate may measure a new slow stretch, starting from a cleared mark.
    is_full_fps = true;
}

}  // namespace qv
