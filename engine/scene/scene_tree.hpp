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
    double time_left = 0.0;
    bool process_always = false;
    bool fired = false;
};

// The live tree and its frame: due physics ticks, then the frame update (nodes, timers, waits,
// tweens), then deferred calls and frees until both are empty.
class SceneTree {
public:
    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // The most recently created tree still alive; waits started off the tree use it.
    static SceneTree* current();

    Node& root() { return *root_; }

    // The screen: replaced at the end of the frame, the old one freed.
    Node* current_scene() const { return current_scene_.get(); }
    void change_scene(std::unique_ptr<Node> scene);

    // Pausing is owned: the world runs again when every holder has let go.
    [[nodiscard]] PauseHold hold_pause() { return PauseHold(pause_holders_); }
    bool is_paused() const { return !pause_holders_->ids.empty(); }
    // A screen change starts unpaused: every outstanding hold is dropped.
    void release_all_pause_holds() { pause_holders_->ids.clear(); }

    double get_time_scale() const { return time_scale_; }
    void set_time_scale(double scale) { time_scale_ = scale < 0.0 ? 0.0 : scale; }

    int get_physics_ticks_per_second() const { return physics_rate_; }
    void set_physics_ticks_per_second(int rate) { physics_rate_ = rate > 0 ? rate : 60; }
    int get_max_physics_steps_per_frame() const { return max_physics_steps_; }
    void set_max_physics_steps_per_frame(int steps) { max_physics_steps_ = steps > 0 ? steps : 1; }

    // One whole frame of `real_delta` seconds of real time (clamped to 0.1 s).
    void frame(double real_delta);
    // The phases, for tests and the loop; deltas are already scaled.
    void physics_tick(double delta);
    void process_frame(double delta);
    void flush_deferred();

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

    // Scheduler of waits; used by WaitAwaiter.
    std::shared_ptr<WaitEntry> schedule_wait(std::coroutine_handle<> handle, const Node* pauser, double seconds,
                                             bool ignore_pause, bool next_frame);
    size_t pending_wait_count() const;

private:
    friend class Node;

    void register_group(const std::string& group, Node* node);
    void unregister_group(const std::string& group, Node* node);
    void free_now(Node* node);
    void free_batch(const std::vector<WeakRef<Node>>& doomed);
    void advance_waits(double delta);
    void advance_timers(double delta);
    void advance_tweens(double delta, size_t count);
    void measure_fps(double real_delta);
    bool wait_can_run(const WaitEntry& entry) const;

    std::shared_ptr<PauseHolders> pause_holders_ = std::make_shared<PauseHolders>();
    std::vector<std::shared_ptr<WaitEntry>> waits_;
    std::vector<std::shared_ptr<SceneTreeTimer>> timers_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::function<void()>> deferred_;
    std::vector<WeakRef<Node>> free_queue_;
    std::vector<std::unique_ptr<Node>> owned_free_queue_;
    std::vector<std::pair<std::string, std::vector<Node*>>> groups_;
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
    uint64_t wait_serial_ = 0;
    double fps_ = 60.0;
    double fps_window_time_ = 0.0;
    int fps_window_frames_ = 0;
    SceneTree* previous_current_ = nullptr;
};

}  // namespace qv
