#include "engine/scene/scene_tree.hpp"

#include <algorithm>

#include "engine/scene/tween.hpp"

namespace qv {
namespace {

// Trees alive, oldest first: whichever order they go in, the newest alive is the current one.
std::vector<SceneTree*>& live_trees() {
    static std::vector<SceneTree*> trees;
    return trees;
}

constexpr double MAX_FRAME_DELTA = 0.1;
constexpr double FPS_WINDOW = 0.5;

}  // namespace

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    live_trees().push_back(this);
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
    systems_.clear();
    std::erase(live_trees(), this);
}

SceneTree* SceneTree::current() { return live_trees().empty() ? nullptr : live_trees().back(); }

void SceneTree::change_scene(std::unique_ptr<Node> scene) {
    pending_scene_ = std::move(scene);
    scene_change_pending_ = true;
}

void SceneTree::apply_scene_change() {
    scene_change_pending_ = false;
    if (Node* old = current_scene_.get()) free_now(old);
    if (pending_scene_) current_scene_ = root_->add_child(std::move(pending_scene_));
}

void SceneTree::frame(double real_delta) {
    real_delta = std::clamp(real_delta, 0.0, MAX_FRAME_DELTA);
    measure_fps(real_delta);
    // What is made from here on, ticks included, starts counting with the next frame.
    ++frame_count_;
    double tick = 1.0 / physics_rate_;
    physics_accumulator_ += real_delta;
    int steps = 0;
    while (physics_accumulator_ + TIME_EPSILON >= tick && steps < max_physics_steps_) {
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
    run_physics_hooks(delta);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->after_physics_tick(delta);
    in_physics_tick_ = false;
    ++physics_tick_count_;
    // A layer change deferred in this tick is in force for the next one.
    run_deferred_calls();
}

void SceneTree::run_physics_hooks(double delta) {
    if (!physics_walk_valid_) {
        physics_walk_.clear();
        physics_walk_valid_ = true;
        root_->propagate_physics_process(delta, this);
        // Changed while it was made: made afresh next time.
        if (!physics_walk_valid_) physics_walk_.clear();
        return;
    }
    walking_list_ = true;
    walk_broken_ = false;
    size_t turned_off = 0;
    bool whole = run_physics_list(delta, turned_off);
    walking_list_ = false;
    Node* changed_at = std::exchange(walk_at_, nullptr);
    if (!whole) {
        // The tree walk goes on past the node whose hook changed the tree, as if it had walked
        // to it: below it, then on from each place on the way up.
        std::vector<std::pair<Node*, size_t>> places = std::move(walk_resume_);
        walk_resume_.clear();
        changed_at->propagate_physics_to_children(delta, 0, nullptr);
        for (const auto& [parent, index] : places) parent->propagate_physics_to_children(delta, index + 1, nullptr);
        return;
    }
    if (turned_off > 0) std::erase_if(physics_walk_, [](const PhysicsStep& step) { return !step.node->physics_processing_; });
}

bool SceneTree::run_physics_list(double delta, size_t& turned_off) {
    // Nothing that would stop a listed node (leaving the tree, a mode) comes without breaking
    // the pass, so only the pause and its own asking are left to test.
    const PauseHolders& pause = *pause_holders_;
    for (const PhysicsStep& step : physics_walk_) {
        Node* node = step.node;
        if (!node->physics_processing_) {
            ++turned_off;
            continue;
        }
        if (!((step.runs >> static_cast<unsigned>(pause.paused)) & 1u)) continue;
        walk_at_ = node;
        node->physics_process(delta);
        if (walk_broken_) return false;
    }
    return true;
}

void SceneTree::physics_walk_changed() {
    physics_walk_valid_ = false;
    if (!walking_list_ || walk_broken_ || !walk_at_) return;
    walk_broken_ = true;
    walk_resume_.clear();
    for (Node* node = walk_at_; node->parent_; node = node->parent_) walk_resume_.push_back({node->parent_, node->get_index()});
}

void SceneTree::process_frame(double delta) {
    root_->propagate_process(delta);
    advance_clock(delta);
    advance_tweens(delta);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->after_process(delta);
}

void SceneTree::run_deferred_calls() {
    // Also those queued while the queue runs.
    while (!deferred_.empty()) {
        std::vector<std::function<void()>> calls = std::move(deferred_);
        deferred_.clear();
        for (auto& call : calls) call();
    }
}

void SceneTree::flush_deferred() {
    // Deferred calls, the screen change, then frees, until all are empty.
    for (;;) {
        bool worked = !deferred_.empty();
        run_deferred_calls();
        for (size_t i = 0; i < systems_.size(); ++i) worked |= systems_[i]->flush_deferred();
        if (scene_change_pending_) {
            apply_scene_change();
            worked = true;
        }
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
        // Taken out of the tree, it is held from outside: it stays queued, and placing it in a
        // tree again queues it there.
        if (!node->parent_) continue;
        node->begin_free();
        if (node->parent_) {
            node->parent_->add_process_counts(-node->process_count_, -node->physics_count_);
            parents.push_back(node->parent_);
        }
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
    timer->process_always = process_always;
    auto entry = std::make_shared<WaitEntry>();
    entry->remaining = seconds;
    entry->ignore_pause = process_always;
    std::weak_ptr<SceneTreeTimer> weak_timer = timer;
    entry->fire = [weak_timer](WaitEntry& self) {
        self.done = true;
        if (auto fired = weak_timer.lock()) {
            fired->fired = true;
            fired->timeout.emit();
        }
    };
    timer->entry_ = entry;
    schedule(std::move(entry));
    return timer;
}

std::shared_ptr<Tween> SceneTree::create_tween() {
    auto tween = std::make_shared<Tween>(nullptr, nullptr);
    tween->made_frame_ = frame_count_;
    tweens_.push_back(tween);
    return tween;
}

std::shared_ptr<Tween> SceneTree::create_tween(Node* bound_to) {
    auto tween = std::make_shared<Tween>(bound_to ? bound_to->life_token() : nullptr, bound_to);
    tween->made_frame_ = frame_count_;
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

void SceneTree::schedule(std::shared_ptr<WaitEntry> entry) {
    entry->frame = frame_count_;
    entry->serial = ++clock_serial_;
    waits_.push_back(std::move(entry));
}

size_t SceneTree::pending_wait_count() const {
    size_t n = 0;
    for (const auto& entry : waits_) n += entry->is_task() && entry->pending() ? 1 : 0;
    return n;
}

bool SceneTree::wait_can_run(const WaitEntry& entry) const {
    if (entry.ignore_pause) return true;
    if (entry.pauser) return entry.pauser->can_process();
    return !is_paused();
}

void SceneTree::advance_clock(double delta) {
    // Only what was made before this frame counts its time.
    size_t count = waits_.size();
    std::vector<std::shared_ptr<WaitEntry>> due;
    std::vector<std::shared_ptr<WaitEntry>> orphans;
    for (size_t i = 0; i < count; ++i) {
        WaitEntry& entry = *waits_[i];
        if (!entry.pending() || entry.frame >= frame_count_) continue;
        if (entry.pauser_token && !entry.pauser_token->alive) {
            orphans.push_back(waits_[i]);
            continue;
        }
        if (!wait_can_run(entry)) continue;
        // A next-frame wait was due when the frame began.
        entry.remaining = entry.next_frame ? -delta : entry.remaining - delta;
        if (entry.remaining <= TIME_EPSILON) due.push_back(waits_[i]);
    }
    // The node a countdown names is gone: it ends, and a waiting task is dropped, never resumed.
    for (auto& entry : orphans) {
        entry->done = true;
        if (std::exchange(entry->handle, {})) entry->owner.drop();
    }
    // The earliest due first; at the same instant, in the order they were started.
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        if (a->remaining != b->remaining) return a->remaining < b->remaining;
        return a->serial < b->serial;
    });
    for (size_t first = 0; first < due.size();) {
        size_t last = first + 1;
        while (last < due.size() && due[last]->remaining - due[first]->remaining <= TIME_EPSILON) ++last;
        std::sort(due.begin() + static_cast<std::ptrdiff_t>(first), due.begin() + static_cast<std::ptrdiff_t>(last),
                  [](const auto& a, const auto& b) { return a->serial < b->serial; });
        first = last;
    }
    // What fires may end other countdowns: each is tested just before it fires.
    for (auto& entry : due) {
        if (entry->done) continue;
        if (entry->pauser_token && !entry->pauser_token->alive) {
            entry->done = true;
            if (std::exchange(entry->handle, {})) entry->owner.drop();
            continue;
        }
        if (entry->fire) {
            entry->fire(*entry);
            continue;
        }
        entry->done = true;
        if (std::coroutine_handle<> handle = std::exchange(entry->handle, {})) entry->owner.resume(handle);
    }
    std::erase_if(waits_, [](const auto& entry) { return !entry->pending(); });
}

void SceneTree::advance_tweens(double delta) {
    bool paused = is_paused();
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        auto tween = tweens_[i];
        // A tween made during this frame starts with the next one.
        if (!tween->is_valid() || tween->made_frame_ >= frame_count_) continue;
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
