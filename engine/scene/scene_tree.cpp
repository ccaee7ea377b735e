#include "engine/scene/scene_tree.hpp"

#include <algorithm>

#include "engine/scene/tween.hpp"

namespace qv {
namespace {

SceneTree*& current_tree() {
    static SceneTree* tree = nullptr;
    return tree;
}

constexpr double MAX_FRAME_DELTA = 0.1;
constexpr double FPS_WINDOW = 0.5;

}  // namespace

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    previous_current_ = current_tree();
    current_tree() = this;
    root_->propagate_enter(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    // Free the nodes through the phases while the systems still exist.
    flush_deferred();
    owned_free_queue_.clear();
    while (root_->get_child_count() > 0) free_now(root_->get_child(root_->get_child_count() - 1));
    root_->begin_free();
    root_.reset();
    waits_.clear();
    tweens_.clear();
    timers_.clear();
    systems_.clear();
    if (current_tree() == this) current_tree() = previous_current_;
}

SceneTree* SceneTree::current() { return current_tree(); }

void SceneTree::change_scene(std::unique_ptr<Node> scene) {
    pending_scene_ = std::move(scene);
    scene_change_pending_ = true;
    call_deferred([this] {
        if (!scene_change_pending_) return;
        scene_change_pending_ = false;
        if (Node* old = current_scene_.get()) free_now(old);
        if (pending_scene_) current_scene_ = root_->add_child(std::move(pending_scene_));
    });
}

void SceneTree::frame(double real_delta) {
    real_delta = std::clamp(real_delta, 0.0, MAX_FRAME_DELTA);
    measure_fps(real_delta);
    double tick = 1.0 / physics_rate_;
    physics_accumulator_ += real_delta;
    int steps = 0;
    while (physics_accumulator_ + 1e-9 >= tick && steps < max_physics_steps_) {
        physics_tick(tick * time_scale_);
        physics_accumulator_ -= tick;
        ++steps;
    }
    // Too far behind: drop the backlog rather than spiral.
    if (steps == max_physics_steps_) physics_accumulator_ = std::min(physics_accumulator_, tick);
    if (physics_accumulator_ < 0.0) physics_accumulator_ = 0.0;
    process_frame(real_delta * time_scale_);
    flush_deferred();
}

void SceneTree::physics_tick(double delta) {
    in_physics_tick_ = true;
    root_->propagate_physics_process(delta);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->after_physics_tick(delta);
    in_physics_tick_ = false;
    ++physics_tick_count_;
}

void SceneTree::process_frame(double delta) {
    ++frame_count_;
    // A tween made during this frame starts with the next one.
    size_t running_tweens = tweens_.size();
    root_->propagate_process(delta);
    advance_timers(delta);
    advance_waits(delta);
    advance_tweens(delta, running_tweens);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->after_process(delta);
}

void SceneTree::flush_deferred() {
    // Deferred calls (also those queued while the queue runs), then frees, until both are empty.
    for (;;) {
        bool worked = false;
        while (!deferred_.empty()) {
            std::vector<std::function<void()>> calls = std::move(deferred_);
            deferred_.clear();
            for (auto& call : calls) call();
            worked = true;
        }
        for (size_t i = 0; i < systems_.size(); ++i) worked |= systems_[i]->flush_deferred();
        if (!owned_free_queue_.empty()) {
            std::vector<std::unique_ptr<Node>> doomed = std::move(owned_free_queue_);
            owned_free_queue_.clear();
            for (auto& node : doomed) {
                if (!node->dying_) node->begin_free();
                node.reset();
            }
            worked = true;
        }
        if (!free_queue_.empty()) {
            std::vector<WeakRef<Node>> doomed = std::move(free_queue_);
            free_queue_.clear();
            free_batch(doomed);
            worked = true;
        }
        if (!worked && deferred_.empty() && free_queue_.empty() && owned_free_queue_.empty()) break;
    }
}

void SceneTree::queue_free(Node* node) {
    if (node && node != root_.get()) free_queue_.push_back(WeakRef<Node>(node));
}

void SceneTree::queue_free_owned(std::unique_ptr<Node> node) {
    if (node) owned_free_queue_.push_back(std::move(node));
}

void SceneTree::free_batch(const std::vector<WeakRef<Node>>& doomed) {
    std::vector<Node*> parents;
    for (const auto& ref : doomed) {
        Node* node = ref.get();
        if (!node || node->dying_) continue;
        node->begin_free();
        if (node->parent_) parents.push_back(node->parent_);
    }
    // One pass per parent, so freeing thousands of shots of one layer is not quadratic. A parent
    // that goes too takes its children with it.
    std::erase_if(parents, [](const Node* parent) { return parent->dying_; });
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (Node* parent : parents) std::erase_if(parent->children_, [](const auto& child) { return child->dying_; });
}

void SceneTree::free_now(Node* node) {
    if (!node || node->dying_) return;
    node->begin_free();
    if (Node* parent = node->parent_) {
        std::unique_ptr<Node> owned = parent->remove_child(node);
        owned.reset();
    }
}

std::shared_ptr<SceneTreeTimer> SceneTree::create_timer(double seconds, bool process_always) {
    auto timer = std::make_shared<SceneTreeTimer>();
    timer->time_left = seconds;
    timer->process_always = process_always;
    timers_.push_back(timer);
    return timer;
}

std::shared_ptr<Tween> SceneTree::create_tween() {
    auto tween = std::make_shared<Tween>(nullptr, nullptr);
    tweens_.push_back(tween);
    return tween;
}

std::shared_ptr<Tween> SceneTree::create_tween(Node* bound_to) {
    auto tween = std::make_shared<Tween>(bound_to ? bound_to->life_token() : nullptr, bound_to);
    tweens_.push_back(tween);
    return tween;
}

std::vector<Node*> SceneTree::get_nodes_in_group(std::string_view group) const {
    for (const auto& [name, nodes] : groups_) {
        if (name == group) return nodes;
    }
    return {};
}

Node* SceneTree::get_first_node_in_group(std::string_view group) const {
    for (const auto& [name, nodes] : groups_) {
        if (name == group && !nodes.empty()) return nodes.front();
    }
    return nullptr;
}

void SceneTree::push_input(const InputEvent& event) {
    input_handled_ = false;
    root_->propagate_input(event);
}

std::shared_ptr<WaitEntry> SceneTree::schedule_wait(std::coroutine_handle<> handle, const Node* pauser,
                                                    double seconds, bool ignore_pause, bool next_frame) {
    auto entry = std::make_shared<WaitEntry>();
    entry->handle = handle;
    entry->remaining = seconds;
    entry->ignore_pause = ignore_pause;
    entry->next_frame = next_frame;
    entry->frame = frame_count_;
    entry->serial = ++wait_serial_;
    if (pauser) {
        entry->pauser = pauser;
        entry->pauser_token = pauser->life_token();
    }
    waits_.push_back(entry);
    return entry;
}

size_t SceneTree::pending_wait_count() const {
    size_t n = 0;
    for (const auto& entry : waits_) n += entry->handle ? 1 : 0;
    return n;
}

bool SceneTree::wait_can_run(const WaitEntry& entry) const {
    if (entry.ignore_pause) return true;
    if (entry.pauser_token && entry.pauser_token->alive) return entry.pauser->can_process();
    return !is_paused();
}

void SceneTree::advance_waits(double delta) {
    // Only the waits that existed when the frame began count this frame's time.
    size_t count = waits_.size();
    std::vector<std::shared_ptr<WaitEntry>> due;
    for (size_t i = 0; i < count; ++i) {
        WaitEntry& entry = *waits_[i];
        if (!entry.handle || !wait_can_run(entry)) continue;
        if (entry.next_frame) {
            if (frame_count_ > entry.frame) due.push_back(waits_[i]);
            continue;
        }
        entry.remaining -= delta;
        if (entry.remaining <= 1e-9) due.push_back(waits_[i]);
    }
    // The earliest due first; at the same instant, in the order they were started.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        if (a->remaining != b->remaining) return a->remaining < b->remaining;
        return a->serial < b->serial;
    });
    // A resumed task may destroy other waits: each handle is tested just before it resumes.
    for (auto& entry : due) {
        std::coroutine_handle<> handle = std::exchange(entry->handle, {});
        if (handle) handle.resume();
    }
    std::erase_if(waits_, [](const auto& entry) { return !entry->handle; });
}

void SceneTree::advance_timers(double delta) {
    size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        auto timer = timers_[i];
        if (timer->fired || (!timer->process_always && is_paused())) continue;
        timer->time_left -= delta;
        if (timer->time_left <= 1e-9) {
            timer->fired = true;
            timer->time_left = 0.0;
            timer->timeout.emit();
        }
    }
    std::erase_if(timers_, [](const auto& timer) { return timer->fired; });
}

void SceneTree::advance_tweens(double delta, size_t count) {
    bool paused = is_paused();
    for (size_t i = 0; i < count; ++i) {
        auto tween = tweens_[i];
        if (!tween->is_valid()) continue;
        if (!tween->is_bound_alive()) {
            tween->kill();
            continue;
        }
        if (tween->can_run(paused)) tween->step(delta);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->is_valid(); });
}

void SceneTree::measure_fps(double real_delta) {
    fps_window_time_ += real_delta;
    ++fps_window_frames_;
    if (fps_window_time_ >= FPS_WINDOW) {
        fps_ = fps_window_frames_ / fps_window_time_;
        fps_window_time_ = 0.0;
        fps_window_frames_ = 0;
    }
}

void SceneTree::register_group(const std::string& group, Node* node) {
    for (auto& [name, nodes] : groups_) {
        if (name == group) {
            if (std::find(nodes.begin(), nodes.end(), node) == nodes.end()) nodes.push_back(node);
            return;
        }
    }
    groups_.push_back({group, {node}});
}

void SceneTree::unregister_group(const std::string& group, Node* node) {
    for (auto& [name, nodes] : groups_) {
        if (name == group) std::erase(nodes, node);
    }
}

}  // namespace qv
