#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/node.hpp"
#include "engine/scene/pause_hold.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/tree_system.hpp"
#include "engine/scene/wait.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Tween;

// A one-shot timer of the tree, not bound to a node.
class SceneTreeTimer {
public:
    Signal<> timeout;
    bool process_always = false;
    bool fired = false;
    double get_time_left() const { return fired || !entry_ ? 0.0 : entry_->remaining; }

private:
    friend class SceneTree;
    std::shared_ptr<WaitEntry> entry_;
};

// The live tree and its frame: each due physics tick (then its deferred calls), then the frame
// update (processing nodes, the clock of waits and timers, tweens), then deferred calls and
// frees until both are empty.
//
// The scheduler: every resumption of a task goes through `TaskScopeState::resume`, which resumes
// only a task its scope still holds, and defers a cancel asked from inside until the task has
// suspended. Timed and next-frame waits are resumed by this tree's clock, and only while the
// node they name lives: a wait whose node is freed drops its task (destroyed where it waits,
// never resumed), and a task whose own node is freed is destroyed with it. Signal awaits
// (`co_await signal`, a tween's `finished`) are resumed by the emission itself, inside `emit`,
// so what follows the await runs before the emitter goes on; a signal destroyed or a tween
// killed before it comes drops the tasks awaiting it. A sub-task belongs to the task that
// awaits it.
class SceneTree {
public:
    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // The most recently created tree still alive (trees alive form a stack).
    static SceneTree* current();

    Node& root() { return *root_; }

    // The screen: replaced at the end of the frame, the old one freed.
    Node* current_scene() const { return current_scene_.get(); }
    void change_scene(std::unique_ptr<Node> scene);

    // Pausing is owned: the world runs again when every holder has let go.
    [[nodiscard]] PauseHold hold_pause() { return PauseHold(pause_holders_); }
    bool is_paused() const { return pause_holders_->paused; }

    double get_time_scale() const { return time_scale_; }
    void set_time_scale(double scale) { time_scale_ = scale < 0.0 ? 0.0 : scale; }

    int get_physics_ticks_per_second() const { return physics_rate_; }
    void set_physics_ticks_per_second(int rate) { physics_rate_ = rate > 0 ? rate : 60; }
    int get_max_physics_steps_per_frame() const { return max_physics_steps_; }
    void set_max_physics_steps_per_frame(int steps) { max_physics_steps_ = steps > 0 ? steps : 1; }

    // One whole frame of `real_delta` seconds of real time (clamped to 0.1 s).
    void frame(double real_delta);
    // The phases, for tests and the loop; deltas are already scaled. A tick ends with the
    // deferred calls made so far (frees wait for the end of the frame).
    void physics_tick(double delta);
    void process_frame(double delta);
    void flush_deferred();

    // Runs after the current physics tick, or at the end of the frame.
    void call_deferred(std::function<void()> call) { deferred_.push_back(std::move(call)); }
    void queue_free(Node* node);
    // Frees a node already taken out of the tree, through the same phases, at the end of the frame.
    void queue_free_owned(std::unique_ptr<Node> node);

    [[nodiscard]] std::shared_ptr<SceneTreeTimer> create_timer(double seconds, bool process_always = false);
    std::shared_ptr<Tween> create_tween();
    std::shared_ptr<Tween> create_tween(Node* bound_to);
    // A wait that follows the world's pause, for code that has no node.
    WaitAwaiter wait(double seconds, bool ignore_pause = false) { return WaitAwaiter(this, nullptr, seconds, ignore_pause, false); }

    std::vector<Node*> get_nodes_in_group(std::string_view group) const;
    Node* get_first_node_in_group(std::string_view group) const;

    // Input goes to nodes newest first (reverse tree order) until one marks it handled.
    void push_input(const InputEvent& event);
    void set_input_as_handled() { input_handled_ = true; }
    bool is_input_handled() const { return input_handled_; }

    // Frames per second, smoothed over about half a second of real time.
    double get_fps() const { return fps_; }
    uint64_t get_frame_count() const { return frame_count_; }
    uint64_t get_physics_tick_count() const { return physics_tick_count_; }
    bool is_in_physics_tick() const { return in_physics_tick_; }

    // World-wide services, found by type.
    template <typename T>
    T* find_system() const {
        for (const auto& system : systems_) {
            if (auto* typed = dynamic_cast<T*>(system.get())) return typed;
        }
        return nullptr;
    }
    template <typename T>
    T& system() {
        if (T* found = find_system<T>()) return *found;
        auto created = std::make_unique<T>(*this);
        T& ref = *created;
        systems_.push_back(std::move(created));
        return ref;
    }

    // Puts a countdown on the clock; it counts from the next frame. Used by waits and timers.
    void schedule(std::shared_ptr<WaitEntry> entry);
    // Tasks waiting on the clock.
    size_t pending_wait_count() const;
    // Tweens the tree is running now.
    size_t running_tween_count() const { return tweens_.size(); }

private:
    friend class Node;

    void register_group(const std::string& group, Node* node);
    // The physics pass: over the list while it holds, else (and from where the tree changed
    // under the list) the tree walk.
    void run_physics_hooks(double delta);
    // One pass over the list; false when the tree changed under it. Apart from Node's code, so
    // that the call of each hook is a plain virtual call.
    bool run_physics_list(double delta, size_t& turned_off);
    // A change the physics list does not follow: a node placed, removed or moved, a process
    // mode set, a node asking for its hook again. Told before the change is made.
    void physics_walk_changed();
    void unregister_group(const std::string& group, Node* node);
    void free_now(Node* node);
    void free_batch(const std::vector<WeakRef<Node>>& doomed);
    void advance_clock(double delta);
    void advance_tweens(double delta);
    void run_deferred_calls();
    void apply_scene_change();
    void measure_fps(double real_delta);
    bool wait_can_run(const WaitEntry& entry) const;

    std::shared_ptr<PauseHolders> pause_holders_ = std::make_shared<PauseHolders>();
    std::vector<std::shared_ptr<WaitEntry>> waits_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::function<void()>> deferred_;
    std::vector<WeakRef<Node>> free_queue_;
    std::vector<std::unique_ptr<Node>> owned_free_queue_;
    std::vector<std::pair<std::string, std::vector<Node*>>> groups_;
    // The nodes the physics pass walks to, in its order: each node of the tree that asks for the
    // hook, outside subtrees that are disabled. Made by a walk of the tree that nothing changed,
    // good until the next change; a node that stops asking stays until the pass drops it.
    struct PhysicsStep {
        Node* node;
        // When it runs, from its mode as of the walk that made the list: bit 0 while the world
        // runs, bit 1 while it is paused.
        uint8_t runs;
    };
    static constexpr uint8_t RUNS_UNPAUSED = 1;
    static constexpr uint8_t RUNS_PAUSED = 2;
    std::vector<PhysicsStep> physics_walk_;
    bool physics_walk_valid_ = false;
    bool walking_list_ = false;
    bool walk_broken_ = false;
    // The node whose hook runs in a pass over the list.
    Node* walk_at_ = nullptr;
    // Where the tree walk stood when the tree first changed in a pass over the list: each
    // parent on the way up from `walk_at_`, with the place of the child it was in.
    std::vector<std::pair<Node*, size_t>> walk_resume_;
    std::vector<std::unique_ptr<TreeSystem>> systems_;
    std::unique_ptr<Node> root_;
    WeakRef<Node> current_scene_;
    std::unique_ptr<Node> pending_scene_;
    bool scene_change_pending_ = false;
    double time_scale_ = 1.0;
    int physics_rate_ = 60;
    int max_physics_steps_ = 8;
    double physics_accumulator_ = 0.0;
    bool input_handled_ = false;
    bool in_physics_tick_ = false;
    uint64_t frame_count_ = 0;
    uint64_t physics_tick_count_ = 0;
    uint64_t clock_serial_ = 0;
    double fps_ = 60.0;
    double fps_window_time_ = 0.0;
    int fps_window_frames_ = 0;
};

}  // namespace qv
