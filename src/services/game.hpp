#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rng.hpp"
#include "engine/resources/storage.hpp"
#include "engine/scene/lifetime.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/task.hpp"
#include "entities/items/item_ids.hpp"
#include "services/game_state.hpp"

namespace qv {

class Items;
class SceneTree;

// The run flow: starts, advances and ends runs, saves and loads the record, owns the run's
// seeded generator and the luck-weighted roll, and slows the physics while frames are slow.
class Game : public Lifetime {
public:
    static constexpr std::string_view SAVE_PATH = "savegame_slot_1";
    // Where a file that cannot be read is put aside ("<name>.1" and on when taken).
    static constexpr std::string_view UNREADABLE_PATH = "savegame_slot_1.unreadable";
    static constexpr int MAX_UNREADABLE_COPIES = 100;

    // Why progress did not reach the disk.
    enum class SaveFailure {
        // No per-user data folder can be found or made.
        no_data_folder,
        // The folder refused the file.
        write_failed,
        // An unreadable file could not be put aside: a save would replace the only copy.
        unreadable_file_in_the_way,
    };

    // The frame-rate governor.
    static constexpr double SLOW_FPS = 55.0;
    static constexpr int FULL_PHYSICS_TICKS = 60;
    static constexpr int SLOW_PHYSICS_TICKS = 30;
    static constexpr uint64_t SLOW_STRETCH_MSEC = 500;
    static constexpr double LIGHTENED_EFFECTS_SECONDS = 2.0;

    struct CharacterRow {
        int starting_item_id;
        Character character;
        std::string_view weapon_name;
    };
    // One row per starting item; any other item gives the mage and the staff.
    static constexpr auto CHARACTERS = std::to_array<CharacterRow>({
        {item_id_v<BaseHeroItem>, Character::mage, "staff"},
        {item_id_v<NoHeartItem>, Character::zombie, "staff"},
        {item_id_v<QuadShotItem>, Character::cyborg, "shotgun"},
        {item_id_v<HackerItem>, Character::hacker, "staff"},
        {item_id_v<SummonerItem>, Character::summoner, "staff"},
        {item_id_v<InfiniteBombsItem>, Character::bomber, "staff"},
        {item_id_v<KnightItem>, Character::knight, "staff"},
        {item_id_v<TheChallengeItem>, Character::condamned, "spoon"},
        {item_id_v<CultistItem>, Character::cultist, "cultist_wand"},
        {item_id_v<VampireItem>, Character::vampire, "staff"},
        {item_id_v<SkeletonItem>, Character::skeleton, "bone"},
        {item_id_v<PyromaniacItem>, Character::pyromaniac, "flamethrower"},
        {item_id_v<BankerItem>, Character::banker, "gold_pistol"},
    });
    // The member names of `Character`, which are also the costume names.
    static constexpr std::array<std::string_view, CHARACTER_COUNT> COSTUME_NAMES = {
        "mage",      "zombie",  "cyborg",   "hacker",   "summoner",   "bomber", "knight",
        "condamned", "cultist", "vampire", "skeleton", "pyromaniac", "banker",
    };

    // Reads the save file at once: every later service finds `state` ready.
    Game(const Items& items, Storage storage);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState state;
    // Every draw that shapes the run; combat and cosmetic rolls use global_rng().
    Rng random_gen;
    // Off while effects are lightened after a stretch of slow frames.
    bool is_full_fps = true;
    // A save that did not reach the disk; the player is told.
    Signal<SaveFailure> save_failed;
    // Every save asked for, with whether the generator's state went with it.
    Signal<bool> state_persisted;

    // The app's store pages, opened on phones only.
    std::string android_store_url = "https://play.google.com/store/apps/details?id=com.quelvaris.game";
    std::string ios_store_url = "https://apps.apple.com/app/quelvaris";

    void start_new_run(std::vector<PlayerState> players);
    void set_next_level(RoomType room_type);
    void set_specific_level(int64_t level);
    void quit_run();
    // Whether the record reached the disk.
    bool persist_state(bool save_seed = true);
    void load_state();
    void generate_doors_for_current_room(bool force_new_ones = false);

    double get_difficulty_adjustement() const;
    static double get_difficulty_adjustement(DifficultyLevel level);
    // An integer from `from` to `to`, bent toward `to` by the run's luck and difficulty.
    int64_t luck_based_randi_range(int64_t from, int64_t to, bool use_seed = true);
    // The same roll for a given real `r` in [0, 1].
    static int64_t luck_based_value(int64_t from, int64_t to, double r, double luck_factor, DifficultyLevel level);

    void add_discovered_item(int64_t item_id);
    template <typename T>
    void add_discovered_item() {
        add_discovered_item(item_id_v<T>);
    }

    static Character get_character(int64_t starting_item_id);
    static std::string_view get_costume_name(int64_t starting_item_id);
    static std::string_view get_weapon_name(int64_t starting_item_id);

    void mark_boss_as_beaten(FinalBoss boss);
    void add_beaten_horseman(int64_t horseman);
    bool has_beaten_base_boss(FinalBoss boss) const;
    bool has_beaten_death_extreme_with_all_characters() const;

    void go_to_store();

    // Once a frame while the world runs.
    void govern_frame_rate(SceneTree& tree);

private:
    static const CharacterRow* find_character(int64_t starting_item_id);
    std::optional<GameState> read_save_file();
    std::optional<GameState> read_record_file(std::string_view name) const;
    bool put_aside(std::string_view name);
    void report_save_failure(SaveFailure failure);
    void repair_player_records();
    void reset_time_scale();
    void set_new_players_accepted(bool accepted);
    Task lighten_effects_for_a_while(SceneTree* tree);

    const Items& items_;
    Storage storage_;
    // Set when an unreadable file stays where a save would replace it.
    bool saving_blocked_ = false;
    // One bit per `SaveFailure` already logged.
    unsigned logged_save_failures_ = 0;
    // Clock reading at which the current stretch of slow frames began; 0: none.
    uint64_t slow_frames_mark_ = 0;
    TaskScope tasks_;
};

}  // namespace qv
