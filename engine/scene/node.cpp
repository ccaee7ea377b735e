/*
 * Keeps the node hierarchy and runs the frame's walks over it: placing, removing, processing,
 * input and freeing. Placing a child links it, adds its counts to the ancestors, then enters the
 * subtree and readies it; removing undoes this in reverse. The process walks skip subtrees by
 * those counts and by the effective mode, so a change to a child list, a mode or a processing flag
 * must keep both in step. Hooks may change the tree under a walk, so the process and input walks
 * go by index and recheck state after each call.
 */
#include "engine/scene/node.hpp"

#include <algorithm>

#include "engine/scene/live_counts.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/tween.hpp"

namespace qv {

// Inline for the frame's walks, which ask it of every node.
inline bool Node::runs_now() const {
    // begin_free sets dying_ before the node leaves its tree, so hooks and listeners called in
    // between already find it stopped.
    if (!tree_ || dying_) return false;
    switch (effective_mode_) {
        case ProcessMode::disabled: return false;
        case ProcessMode::always: return true;
        case ProcessMode::when_paused: return tree_->is_paused();
        case ProcessMode::inherit:
        case ProcessMode::pausable: return !tree_->is_paused();
    }
    return false;
}

Node::Node() { LiveCounts::node_made(); }
Node::Node(std::string name) {
    LiveCounts::node_made();
    set_name(std::move(name));
}
Node::~Node() { LiveCounts::node_freed(); }

Node::Extras& Node::extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

const std::string& Node::get_name() const {
    static const std::string NO_NAME;
    return extras_ ? extras_->name : NO_NAME;
}

void Node::set_name(std::string name) {
    // A node without extras already reads as unnamed, so an empty name must not cost it an
    // allocation.
    if (name.empty() && !extras_) return;
    extras().name = std::move(name);
}

const std::vector<std::string>& Node::get_groups() const {
    static const std::vector<std::string> NO_GROUPS;
    return extras_ ? extras_->groups : NO_GROUPS;
}

TaskScope& Node::tasks() {
    Extras& more = extras();
    if (!more.tasks) more.tasks.emplace();
    return *more.tasks;
}

Node* Node::add_child(std::unique_ptr<Node> child) {
    if (!child || child->parent_ || child.get() == this) return nullptr;
    Node* raw = child.get();
    if (tree_) tree_->physics_walk_changed();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    // The child's counts cover its whole subtree, so one climb is enough: a branch with three
    // processing nodes adds 3 to this node and to each ancestor.
    add_process_counts(raw->process_count_, raw->physics_count_);
    raw->propagate_parent_changed();
    if (tree_) {
        // The whole branch enters before its ready pass starts, so a ready hook finds its
        // descendants placed. A branch that was removed and added again enters again, but
        // ready_done_ keeps ready from running twice.
        raw->propagate_enter(tree_);
        raw->propagate_ready();
    }
    return raw;
}

void Node::add_child_deferred(std::unique_ptr<Node> child) {
    SceneTree* tree = tree_ ? tree_ : SceneTree::current();
    if (!tree || !child) return;
    // A std::function needs a callable that can be copied, and a lambda owning a unique_ptr cannot
    // be; sharing the holder solves that. If this node is gone or going when the call runs, the
    // child is destroyed with the last copy of the holder.
    auto holder = std::make_shared<std::unique_ptr<Node>>(std::move(child));
    auto token = life_token();
    tree->call_deferred([this, token, holder] {
        if (token->alive && !dying_ && !queued_for_deletion_) add_child(std::move(*holder));
    });
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto find = [this, child] {
        return std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    };
    if (find() == children_.end()) return nullptr;
    // A child being freed has told its parent already.
    if (!child->dying_) child_leaving_now(child);
    // The leaving signal runs listeners, which may have given the child another parent; it must
    // not then be taken out of its new place.
    if (child->tree_ && child->parent_ == this) child->propagate_exit();
    // A listener or an exit hook may have moved it already.
    auto it = find();
    if (it == children_.end()) return nullptr;
    // Ownership moves out first, since erasing a filled slot would destroy the child.
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    // Ancestors lose the subtree's counts, while the child keeps its own for the next add_child.
    add_process_counts(-owned->process_count_, -owned->physics_count_);
    owned->parent_ = nullptr;
    owned->propagate_parent_changed();
    return owned;
}

void Node::move_child(Node* child, size_t index) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    if (tree_) tree_->physics_walk_changed();
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    // The index counts positions with the child already taken out: in A B C D, moving B to 2 gives
    // A C B D. Larger values put it at the end.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

size_t Node::get_index() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

bool Node::is_ancestor_of(const Node* node) const {
    for (const Node* n = node ? node->parent_ : nullptr; n; n = n->parent_) {
        if (n == this) return true;
    }
    return false;
}

Node* Node::get_node(std::string_view path) const {
    const Node* node = this;
    if (!path.empty() && path.front() == '/') {
        while (node->parent_) node = node->parent_;
        path.remove_prefix(1);
        // "/root/..." names the root itself first.
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        // For "/root/A/B" the first part is "root" and "A/B" is left to walk. An absolute path
        // that names another root finds nothing.
        if (first != node->get_name()) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skipping empty parts makes "A//B" equal to "A/B"; an empty path returns the starting
        // node.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // Going above the root makes node null, which ends the loop and returns nullptr.
            node = node->parent_;
            continue;
        }
        const Node* next = nullptr;
        for (const auto& child : node->children_) {
            if (child->get_name() == part) {
                next = child.get();
                break;
            }
        }
        node = next;
    }
    return const_cast<Node*>(node);
}

Node* Node::find_child(std::string_view name, bool recursive) const {
    for (const auto& child : children_) {
        if (child->get_name() == name) return child.get();
    }
    if (recursive) {
        // Direct children are compared before the search goes deeper, so a near match wins over
        // one inside an earlier sibling's branch.
        for (const auto& child : children_) {
            if (Node* found = child->find_child(name, true)) return found;
        }
    }
    return nullptr;
}

Node* Node::find_ancestor(std::string_view name) const {
    for (Node* node = parent_; node; node = node->parent_) {
        if (node->get_name() == name) return node;
    }
    return nullptr;
}

std::string Node::get_path() const {
    if (!parent_) return "/" + get_name();
    return parent_->get_path() + "/" + get_name();
}

void Node::add_to_group(const std::string& group) {
    if (is_in_group(group)) return;
    extras().groups.push_back(group);
    // Outside a tree the name is only stored; propagate_enter registers it on placement.
    if (tree_) tree_->register_group(group, this);
}

void Node::remove_from_group(const std::string& group) {
    if (!extras_) return;
    std::vector<std::string>& groups = extras_->groups;
    auto it = std::find(groups.begin(), groups.end(), group);
    if (it == groups.end()) return;
    // The argument may refer to the very string in this list, so the tree is told before the
    // erase.
    if (tree_) tree_->unregister_group(group, this);
    groups.erase(it);
}

bool Node::is_in_group(std::string_view group) const {
    const std::vector<std::string>& groups = get_groups();
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

void Node::set_process_mode(ProcessMode mode) {
    if (tree_) tree_->physics_walk_changed();
    process_mode_ = mode;
    update_effective_mode();
}

void Node::process(double) {
    if (!process_asked_ && processing_) {
        // With the count lowered here, a subtree whose last processing node stops is skipped from
        // the next walk on.
        processing_ = false;
        add_process_counts(-1, 0);
    }
}

void Node::physics_process(double) {
    if (!physics_process_asked_ && physics_processing_) {
        physics_processing_ = false;
        add_process_counts(0, -1);
    }
}

void Node::set_process(bool enabled) {
    process_asked_ = true;
    if (processing_ == enabled) return;
    processing_ = enabled;
    add_process_counts(enabled ? 1 : -1, 0);
}

void Node::set_physics_process(bool enabled) {
    physics_process_asked_ = true;
    if (physics_processing_ == enabled) return;
    // The physics list keeps a node that stops until it is next walked, not one that starts.
    if (enabled && tree_) tree_->physics_walk_changed();
    physics_processing_ = enabled;
    add_process_counts(0, enabled ? 1 : -1);
}

// Keeps each count equal to the number of nodes in that subtree whose flag is on. A change of flag
// or of child list must pass through here exactly once, or walks skip live nodes or visit idle
// branches.
void Node::add_process_counts(int64_t process, int64_t physics) {
    if (process == 0 && physics == 0) return;
    for (Node* node = this; node; node = node->parent_) {
        node->process_count_ += static_cast<int32_t>(process);
        node->physics_count_ += static_cast<int32_t>(physics);
    }
}

void Node::child_leaving_now(Node* child) {
    // A parent that is itself being freed sends no signal about its children.
    if (!dying_) child_leaving.emit(*child);
}

void Node::update_effective_mode() {
    ProcessMode inherited = parent_ ? parent_->effective_mode_ : ProcessMode::pausable;
    // The result is never inherit: a root falls back to pausable, and parents are resolved before
    // their children.
    effective_mode_ = process_mode_ == ProcessMode::inherit ? inherited : process_mode_;
    for (const auto& child : children_) child->update_effective_mode();
}

bool Node::can_process() const { return runs_now(); }

void Node::queue_free() {
    if (queued_for_deletion_ || dying_) return;
    queued_for_deletion_ = true;
    if (SceneTree* tree = tree_ ? tree_ : SceneTree::current()) {
        // A node with neither tree nor parent only keeps the flag; propagate_enter queues it once
        // it is placed.
        if (tree_ || parent_) tree->queue_free(this);
    }
}

void Node::call_deferred(std::function<void()> call) {
    SceneTree* tree = tree_ ? tree_ : SceneTree::current();
    if (!tree) return;
    // The token is shared, so it can still be read after the node's memory is gone; testing the
    // node itself could not be done then.
    auto token = life_token();
    tree->call_deferred([token, call = std::move(call)] {
        if (token->alive) call();
    });
}

WaitAwaiter Node::wait(double seconds, bool ignore_pause) {
    return WaitAwaiter(tree_, this, seconds, ignore_pause, false);
}

WaitAwaiter Node::next_frame() {
    return WaitAwaiter(tree_, this, 0.0, false, true);
}

std::shared_ptr<Tween> Node::create_tween() {
    SceneTree* tree = tree_ ? tree_ : SceneTree::current();
    if (!tree) return std::make_shared<Tween>(life_token(), this);
    return tree->create_tween(this);
}

void Node::propagate_enter(SceneTree* tree) {
    tree_ = tree;
    update_effective_mode();
    for (const auto& group : get_groups()) tree_->register_group(group, this);
    if (queued_for_deletion_) tree_->queue_free(this);
    enter_tree();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_enter(tree);
}

void Node::propagate_ready() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
    // A child's ready hook may have taken this node out of the tree. The flag is set before the
    // hook, so a nested placement cannot run it again.
    if (!ready_done_ && tree_) {
        ready_done_ = true;
        ready();
    }
}

void Node::propagate_exit() {
    // A child freed earlier this frame has left already.
    if (!tree_) return;
    tree_->physics_walk_changed();
    for (size_t i = children_.size(); i-- > 0;) children_[i]->propagate_exit();
    // tree_ stays set during the hook so it can still reach the tree. It is tested again
    // afterwards because the hook may have removed the node itself.
    exit_tree();
    if (tree_) {
        for (const auto& group : get_groups()) tree_->unregister_group(group, this);
    }
    tree_ = nullptr;
}

void Node::propagate_process(double delta) {
    // A disabled node stops the walk for its whole subtree, even for a child set to always. A
    // paused one does not, since something below it may run while paused.
    if (process_count_ == 0 || effective_mode_ == ProcessMode::disabled) return;
    if (processing_ && runs_now()) process(delta);
    // The size is read again on each turn, so children appended by a hook run in this same pass.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_process(delta);
}

void Node::propagate_physics_process(double delta, SceneTree* walked) {
    if (!walks_physics()) return;
    if (physics_processing_ && runs_now()) physics_process(delta);
    // The flag is read after the hook: a base hook that has just switched itself off is not
    // listed.
    if (walked && physics_processing_) list_for_physics(*walked);
    propagate_physics_to_children(delta, 0, walked);
}

// Stores the mode as bits for both pause states, so an entry does not depend on whether the tree
// is paused while listing. A disabled node gets 0.
void Node::list_for_physics(SceneTree& walked) {
    uint8_t runs = 0;
    switch (effective_mode_) {
        case ProcessMode::disabled: break;
        case ProcessMode::always: runs = SceneTree::RUNS_UNPAUSED | SceneTree::RUNS_PAUSED; break;
        case ProcessMode::when_paused: runs = SceneTree::RUNS_PAUSED; break;
        case ProcessMode::inherit:
        case ProcessMode::pausable: runs = SceneTree::RUNS_UNPAUSED; break;
    }
    walked.physics_walk_.push_back({this, runs});
}

void Node::propagate_physics_to_children(double delta, size_t first, SceneTree* walked) {
    for (size_t i = first; i < children_.size(); ++i) {
        Node* child = children_[i].get();
        if (!child->children_.empty()) {
            child->propagate_physics_process(delta, walked);
            continue;
        }
        // Childless nodes (most of them: shots, pickups) run right here, without a call each.
        if (!child->physics_processing_) continue;
        if (child->runs_now()) child->physics_process(delta);
        if (walked && child->physics_processing_) child->list_for_physics(*walked);
        // Children its hook gave it run in this tick too, as below any other node.
        if (!child->children_.empty()) child->propagate_physics_to_children(delta, 0, walked);
    }
}

bool Node::propagate_input(const InputEvent& event) {
    for (size_t i = children_.size(); i-- > 0;) {
        // Later siblings get the event before earlier ones, and children before their parent; the
        // first to handle it ends the walk. The bound is checked again because a handler may
        // shorten the list.
        if (i < children_.size() && children_[i]->propagate_input(event)) return true;
    }
    if (tree_ && can_process()) input(event);
    return tree_ && tree_->is_input_handled();
}

void Node::propagate_parent_changed() {
    parent_changed();
    for (const auto& child : children_) child->propagate_parent_changed();
}

void Node::begin_free() {
    // Phase 1: nothing of the subtree may run again.
    // Descendants already freed this frame have had their phases.
    std::vector<Node*> subtree{this};
    // Parents land before their children in this list: A with children B and C, and D under B,
    // gives A B C D. Indexing is needed because push_back can move the vector's storage.
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (const auto& child : subtree[i]->children_) {
            if (!child->dying_) subtree.push_back(child.get());
        }
    }
    for (Node* node : subtree) {
        // The whole subtree is marked before an exit hook runs, so none of it can process
        // meanwhile. Tasks are reached through extras_ directly, as tasks() would create a scope
        // just to cancel it.
        node->dying_ = true;
        if (node->extras_ && node->extras_->tasks) node->extras_->tasks->cancel_all();
    }
    // Phase 2: tell the parent, leave the tree (children first), then last words, then weak
    // references end.
    if (parent_) parent_->child_leaving_now(this);
    if (tree_) propagate_exit();
    // Going backwards through the list gives descendants their last words before their ancestors:
    // D C B A.
    for (size_t i = subtree.size(); i-- > 0;) subtree[i]->on_predelete();
    // Lives end in a separate loop, so weak references within the subtree still resolve during
    // on_predelete.
    for (Node* node : subtree) node->end_life();
}

}  // namespace qv
