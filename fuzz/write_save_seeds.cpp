// Writes the fuzzer's seed corpus: save files as the game writes them, one per kind of record.
// Run by hand after the record changes: write_save_seeds fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/clock.hpp"
#include "engine/resources/storage.hpp"
#include "services/game.hpp"
#include "services/game_state_json.hpp"
#include "services/services.hpp"
#include "support/saved_records.hpp"

namespace qv {
namespace {

// Reports a failure and returns false instead of stopping, so main can still try the other seeds.
bool write_seed(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
    if (Storage(folder).write_atomic(name, bytes)) return true;
    std::fprintf(stderr, "cannot write %s\n", (folder / name).c_str());
    return false;
}

// The save the game itself makes at the start of a run.
std::string new_run_save(const std::filesystem::path& scratch, GameMode mode, int players) {
    // The clock is declared before the services, so it is destroyed after them.
    ManualClock clock{1000};
    Services services{scratch};
    game().state.default_game_mode = mode;
    std::vector<PlayerState> records;
    for (int i = 0; i < players; ++i) {
        PlayerState player;
        player.color_number = i + 1;
        // Characters are taken three apart: four players use entries 0, 3, 6 and 9, so the table
        // needs at least ten.
        player.set_item_ids({Game::CHARACTERS[static_cast<size_t>(i) * 3].starting_item_id});
        records.push_back(player);
    }
    game().start_new_run(records);
    clock.advance_msec(65'000);
    game().set_next_level(RoomType::shop);
    return Storage(scratch).read_bytes(Game::SAVE_PATH).value_or("");
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
    using namespace qv;
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_save_seeds <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    const std::filesystem::path scratch = folder / "scratch";
    // With an error code these filesystem calls report failure without throwing. The code is not
    // read: the exit status rests on the seed writes alone.
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    bool ok = write_seed(folder, "fresh", game_state_to_json(GameState{}));
    // The write stands before "&& ok" so that it runs even after an earlier seed failed.
    ok = write_seed(folder, "full", game_state_to_json(test::full_game_state())) && ok;
    // A full record with the level and both player lists cleared, while its other fields stay
    // filled.
    GameState quit = test::full_game_state();
    quit.level = 0;
    quit.players.clear();
    quit.initial_players.clear();
    ok = write_seed(folder, "between_runs", game_state_to_json(quit)) && ok;
    // Each run saves into its own scratch folder, so one run's files cannot reach the other's
    // seed.
    ok = write_seed(folder, "normal_run", new_run_save(scratch / "normal", GameMode::normal, 1)) && ok;
    ok = write_seed(folder, "boss_rush_run", new_run_save(scratch / "boss_rush", GameMode::boss_rush, 4)) && ok;
    std::filesystem::remove_all(scratch, error);
    return ok ? 0 : 1;
}
