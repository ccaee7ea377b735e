// Plays a given number of rooms with a seed, headless on the stepped clock, in every mode and
// difficulty, and checks after each room that it ended and that the save file loads; once each
// room is quiet, that no node lives outside the tree and no physics object outside it; between
// runs, that no node, task, tween or physics object outlived its run. A fault prints the seed and
// the room; the same two numbers replay it exactly.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battlefield/battlefield.hpp"
#include "engine/core/rng.hpp"
#include "entities/player/player.hpp"
#include "engine/platform/os.hpp"
#include "engine/physics/collision_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/resources/storage.hpp"
#include "engine/scene/live_counts.hpp"
#include "entities/items/item_ids.hpp"
#include "game_main.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/game_state_json.hpp"
#include "services/scene_transition.hpp"
#include "support/room_harness.hpp"
#include "support/soak_bot.hpp"

namespace qv {
namespace {

constexpr GameMode MODES[] = {GameMode::normal, GameMode::endless, GameMode::boss_rush};
constexpr DifficultyLevel DIFFICULTIES[] = {DifficultyLevel::simple, DifficultyLevel::medium, DifficultyLevel::hard,
                                            DifficultyLevel::extreme};
constexpr const char* MODE_NAMES[] = {"normal", "endless", "boss_rush"};
constexpr const char* DIFFICULTY_NAMES[] = {"easier", "medium", "hard", "extreme", "simple"};
constexpr int FRAMES_PER_SECOND = 60;

struct Options {
    long rooms = 30;
    uint64_t seed = 1;
    double room_minutes = 10.0;
    // Enough to go from a floor's start room through its boss.
    int rooms_per_run = 11;
    bool verbose = false;
    // One line a frame with what a replay must repeat, to find where two plays part.
    bool trace = false;
};

class Soak {
public:
    explicit Soak(const Options& options) : options_(options), bot_(room_, options.seed) {
        room_.services().event_bus().show_choose_boss_dialog.connect(&taps_, [this](Player&) { ++boss_choices_; });
    }

    int run() {
        const auto started = std::chrono::steady_clock::now();
        register_screens(room_.services().scene_transition());
        // The sign that lets doors open is read once, as in any later run.
        room_.state().read_messages.emplace_back("SIGN_FLOOR_1_MSG");
        to_main_menu();
        baseline_nodes_ = LiveCounts::nodes();
        baseline_outside_ = nodes_outside_tree();
        baseline_tasks_ = LiveCounts::tasks();
        baseline_tweens_ = LiveCounts::tweens();
        baseline_physics_ = static_cast<int64_t>(room_.tree().system<PhysicsWorld>().get_object_count());
        int fault = 0;
        for (long run = 0; played_ < options_.rooms && fault == 0; ++run) fault = play_run(run);
        const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("soak: seed %llu, %ld rooms in %ld runs, %.2f simulated hours, %.1f s real, %ld restarts "
                    "from the save, %ld rooms checked once quiet, %ld boss-rush choices asked, %s\n",
                    static_cast<unsigned long long>(options_.seed), played_, runs_,
                    static_cast<double>(frames_) / FRAMES_PER_SECOND / 3600.0, real, restarts_, quiet_checks_,
                    boss_choices_, fault ? "FAILED" : "clean");
        return fault;
    }

private:
    int play_run(long run) {
        const GameMode mode = MODES[run % 3];
        const DifficultyLevel difficulty = DIFFICULTIES[(run / 3) % 4];
        const int player_count = 1 + static_cast<int>(bot_.rng().randi() % 4);
        std::vector<PlayerState> players(static_cast<size_t>(player_count));
        for (int i = 0; i < player_count; ++i) {
            players[static_cast<size_t>(i)].color_number = i + 1;
            players[static_cast<size_t>(i)].set_item_ids({Game::CHARACTERS[bot_.rng().randi() % Game::CHARACTERS.size()]
                                                              .starting_item_id});
        }
        // Most runs begin on the first floor; the others as a save from a later floor's start room
        // would go on, so deeper floors and their bosses are played too.
        const int64_t floor = mode == GameMode::boss_rush || bot_.rng().randf() < 0.5 ? 1 : 2 + bot_.rng().randi() % 5;
        const uint64_t run_seed = bot_.rng().next_u64();
        const uint64_t combat_seed = bot_.rng().next_u64();
        // As the run's parameters screen leaves them: the new run takes its mode from these.
        room_.state().default_game_mode = mode;
        room_.state().default_difficulty_level = difficulty;
        room_.new_run(std::move(players), [&](GameState&) {
            room_.services().game().random_gen.set_seed(run_seed);
            global_rng().set_seed(combat_seed);
            room_.state().level = (floor - 1) * 10 + 1;
            // The first doors were drawn from the entropy-seeded generator: again from the seed alone.
            room_.services().game().generate_doors_for_current_room(false);
            room_.services().game().persist_state();
        });
        ++runs_;
        if (options_.verbose) {
            std::printf("run %ld: %s, %s, %d players, floor %lld\n", run, MODE_NAMES[static_cast<int>(mode)],
                        DIFFICULTY_NAMES[static_cast<int>(difficulty)], player_count, static_cast<long long>(floor));
        }
        room_.enter_screen();
        for (int rooms = 0; rooms < options_.rooms_per_run && played_ < options_.rooms; ++rooms) {
            if (int fault = play_room()) return fault;
            ++played_;
            if (options_.verbose) {
                std::printf("  room %ld: level %lld, %ld frames so far, rng %llx\n", played_,
                            static_cast<long long>(room_.state().level), frames_,
                            static_cast<unsigned long long>(global_rng().get_state()));
            }
            if (int fault = check_save()) return fault;
            if (!dynamic_cast<Battlefield*>(room_.tree().current_scene())) break;
        }
        bot_.let_go();
        to_main_menu();
        return check_counts();
    }

    // Plays until the screen is another one: a door taken, the run over, or a restart.
    int play_room() {
        Node* screen = room_.tree().current_scene();
        const long limit = static_cast<long>(options_.room_minutes * 60.0 * FRAMES_PER_SECOND);
        for (long frame = 0; frame < limit; ++frame) {
            if (room_.tree().current_scene() != screen) return 0;
            if (bot_.wants_restart()) return restart();
            bot_.tick();
            room_.frames(1);
            ++frames_;
            if (int fault = check_quiet_room()) return fault;
            if (options_.trace) trace_frame();
        }
        report("stuck: the room has not ended after " + std::to_string(static_cast<int>(options_.room_minutes)) +
               " simulated minutes (" + describe_screen() + ")");
        return 1;
    }

    void trace_frame() {
        Player* player = nullptr;
        if (auto* arena = dynamic_cast<Battlefield*>(room_.tree().current_scene())) {
            for (const WeakRef<Player>& entry : arena->players) {
                if ((player = entry.get())) break;
            }
        }
        const Vec2 at = player ? player->get_global_position() : Vec2{};
        const GameState& state = room_.state();
        std::printf("frame %ld: room %d, doors %d %d, rng %llx, run rng %llx, nodes %lld, player %.3f %.3f\n", frames_,
                    static_cast<int>(state.room_type), static_cast<int>(state.left_door_type),
                    static_cast<int>(state.right_door_type),
                    static_cast<unsigned long long>(global_rng().get_state()),
                    static_cast<unsigned long long>(room_.services().game().random_gen.get_state()),
                    static_cast<long long>(LiveCounts::nodes()), at.x, at.y);
    }

    // The program quits and starts again: the main menu from its save, and Resume as a player
    // would press it when there is a run to go on with.
    int restart() {
        bot_.let_go();
        to_main_menu();
        room_.services().game().load_state();
        to_main_menu();
        ++restarts_;
        if (room_.state().level == 0) return 0;
        room_.press_key(Key::enter);
        room_.frames(1);
        room_.release_key(Key::enter);
        while (room_.services().scene_transition().is_busy()) room_.frames(1);
        if (!dynamic_cast<Battlefield*>(room_.tree().current_scene())) {
            report("Resume on the main menu did not go back to the saved run");
            return 1;
        }
        return 0;
    }

    std::string describe_screen() {
        auto* arena = dynamic_cast<Battlefield*>(room_.tree().current_scene());
        if (!arena) return "the screen is no room";
        int players = 0;
        for (const WeakRef<Player>& player : arena->players) players += player.get() ? 1 : 0;
        return "room type " + std::to_string(static_cast<int>(room_.state().room_type)) + ", battle " +
               (arena->is_battle_finished ? "finished" : "going on") + ", " +
               std::to_string(room_.enemies_in_arena().size()) + " enemies and " + std::to_string(players) +
               " players in it, doors " + (arena->doors[0].usable || arena->doors[1].usable ? "usable" : "shut") +
               ", world " + (room_.tree().is_paused() ? "paused" : "running") + ", boss-rush choice " +
               std::to_string(room_.state().boss_rush_selected_boss_index);
    }

    int check_save() {
        const std::filesystem::path path = Storage(Storage::default_directory()).path_of(Game::SAVE_PATH);
        std::ifstream file(path, std::ios::binary);
        if (!file) return 0;  // nothing saved yet
        std::stringstream text;
        text << file.rdbuf();
        if (!game_state_from_json(text.str())) {
            report("the save file does not load");
            return 1;
        }
        return 0;
    }

    struct TreeCounts {
        int64_t nodes = 0;
        int64_t collision_objects = 0;
    };

    static void count_tree(const Node& node, TreeCounts& counts) {
        ++counts.nodes;
        if (dynamic_cast<const CollisionObject*>(&node)) ++counts.collision_objects;
        for (size_t i = 0; i < node.get_child_count(); ++i) count_tree(*node.get_child(i), counts);
    }

    // Nodes alive that the tree does not hold (the services' own, at the main menu).
    int64_t nodes_outside_tree() {
        TreeCounts counts;
        count_tree(room_.tree().root(), counts);
        return LiveCounts::nodes() - counts.nodes;
    }

    // Once a room's battle has been over for a while, every node alive is in the tree or was held
    // since the start, and the physics world holds exactly the placed bodies: what the fight left
    // behind shows in the room that made it. (While a battle goes on, enemies of the next wave
    // wait outside the tree.)
    int check_quiet_room() {
        auto* arena = dynamic_cast<Battlefield*>(room_.tree().current_scene());
        // A screen change in progress holds its next screen outside the tree.
        if (!arena || !arena->is_battle_finished || room_.services().scene_transition().is_busy()) {
            quiet_frames_ = 0;
            return 0;
        }
        if (++quiet_frames_ != QUIET_FRAMES_BEFORE_CHECK) return 0;
        TreeCounts counts;
        count_tree(room_.tree().root(), counts);
        const int64_t outside = LiveCounts::nodes() - counts.nodes;
        const auto physics = static_cast<int64_t>(room_.tree().system<PhysicsWorld>().get_object_count());
        std::string fault;
        if (outside != baseline_outside_) {
            fault += std::to_string(outside - baseline_outside_) + " nodes alive outside the tree; ";
        }
        if (physics != counts.collision_objects) {
            fault += std::to_string(physics) + " physics objects for " + std::to_string(counts.collision_objects) +
                     " placed; ";
        }
        ++quiet_checks_;
        if (fault.empty()) return 0;
        report("leak after the room: " + fault.substr(0, fault.size() - 2));
        return 1;
    }

    int check_counts() {
        const int64_t nodes = LiveCounts::nodes();
        const int64_t tasks = LiveCounts::tasks();
        const int64_t tweens = LiveCounts::tweens();
        const auto physics = static_cast<int64_t>(room_.tree().system<PhysicsWorld>().get_object_count());
        if (options_.verbose) {
            std::printf("  between runs: %lld nodes, %lld tasks, %lld tweens, %lld physics objects (baseline %lld, "
                        "%lld, %lld, %lld)\n",
                        static_cast<long long>(nodes), static_cast<long long>(tasks), static_cast<long long>(tweens),
                        static_cast<long long>(physics), static_cast<long long>(baseline_nodes_),
                        static_cast<long long>(baseline_tasks_), static_cast<long long>(baseline_tweens_),
                        static_cast<long long>(baseline_physics_));
        }
        if (nodes != baseline_nodes_ || tasks != baseline_tasks_ || tweens != baseline_tweens_ ||
            physics != baseline_physics_) {
            report("leak: " + std::to_string(nodes - baseline_nodes_) + " nodes, " +
                   std::to_string(tasks - baseline_tasks_) + " tasks, " + std::to_string(tweens - baseline_tweens_) +
                   " tweens and " + std::to_string(physics - baseline_physics_) +
                   " physics objects more than at the start");
            return 1;
        }
        return 0;
    }

    void to_main_menu() {
        SceneTransition& transition = room_.services().scene_transition();
        while (transition.is_busy()) room_.frames(1);
        transition.change_scene(SceneType::main_menu);
        while (transition.is_busy()) room_.frames(1);
        room_.frames(2);
    }

    void report(const std::string& what) {
        std::printf("soak: FAULT at seed %llu, room %ld (level %lld, %s, %s): %s\n",
                    static_cast<unsigned long long>(options_.seed), played_ + 1,
                    static_cast<long long>(room_.state().level),
                    MODE_NAMES[static_cast<int>(room_.state().game_mode) % 3],
                    DIFFICULTY_NAMES[static_cast<int>(room_.state().difficulty_level) % 5], what.c_str());
        std::printf("soak: replay with: soak %ld %llu\n", played_ + 1, static_cast<unsigned long long>(options_.seed));
    }

    Options options_;
    test::RoomHarness room_;
    test::SoakBot bot_;
    long played_ = 0;
    long runs_ = 0;
    long restarts_ = 0;
    long frames_ = 0;
    long boss_choices_ = 0;
    Lifetime taps_;
    int64_t baseline_nodes_ = 0;
    int64_t baseline_tasks_ = 0;
    int64_t baseline_tweens_ = 0;
    int64_t baseline_physics_ = 0;
    int64_t baseline_outside_ = 0;
    long quiet_checks_ = 0;
    // Frames the battle has been over: enemies still dying and effects fading go first.
    static constexpr int QUIET_FRAMES_BEFORE_CHECK = 120;
    int quiet_frames_ = 0;
};

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
    qv::Options options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-v") {
            options.verbose = true;
        } else if (arg == "-t") {
            options.trace = true;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() > 2) {
        std::fprintf(stderr, "usage: soak [-v] [-t] [ROOMS [SEED]]\n");
        return 2;
    }
    if (!positional.empty()) options.rooms = std::strtol(positional[0].c_str(), nullptr, 10);
    if (positional.size() > 1) options.seed = std::strtoull(positional[1].c_str(), nullptr, 10);
    if (options.rooms < 1) options.rooms = 1;
    qv::OS::set_preferred_languages_override({"en"});
    const int fault = qv::Soak(options).run();
    qv::OS::reset_overrides();
    return fault;
}
