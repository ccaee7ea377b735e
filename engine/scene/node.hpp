#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/lazy_signal.hpp"
#include "engine/scene/lifetime.hpp"
#include "engine/scene/process_mode.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/task.hpp"
#include "engine/scene/wait.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class SceneTree;
class Tween;
class Node2D;
class CanvasItem;
struct InputEvent;

// An object of the scene tree. A node owns its children. Creation (the constructor) and
// placement (entering a live tree) are separate: `enter_tree` runs parent first, `ready` once,
// children first. Nodes are freed only at the end of a frame (`queue_free`).
class Node : public Lifetime {
public:
    Node();
    explicit Node(std::string name);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& get_name() const;
    void set_name(std::string name);

    // Children, in order. Adding to a placed node places the child at once.
    Node* add_child(std::unique_ptr<Node> child);
    template <typename T>
    T* add_child(std::unique_ptr<T> child) {
        T* raw = child.get();
        add_child(std::unique_ptr<Node>(std::move(child)));
        return raw;
    }
    // Adds at the end of the frame.
    void add_child_deferred(std::unique_ptr<Node> child);
    [[nodiscard]] std::unique_ptr<Node> remove_child(Node* child);
    void move_child(Node* child, size_t index);
    Node* get_parent() const { return parent_; }
    size_t get_child_count() const { return children_.size(); }
    Node* get_child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& get_children() const { return children_; }
    size_t get_index() const;
    bool is_ancestor_of(const Node* node) const;

    // "A/B/C" below this node, ".." for the parent, "/root/..." from the root; nullptr when absent.
    Node* get_node(std::string_view path) const;
    template <typename T>
    T* get_node_as(std::string_view path) const {
        return dynamic_cast<T*>(get_node(path));
    }
    Node* find_child(std::string_view name, bool recursive = true) const;
    template <typename T>
    T* find_child_of_type(bool recursive = true) const {
        for (const auto& child : children_) {
            if (auto* typed = dynamic_cast<T*>(child.get())) return typed;
            if (recursive) {
                if (auto* found = child->find_child_of_type<T>(true)) return found;
            }
        }
        return nullptr;
    }
    // The nearest ancestor with this name, or of this type.
    Node* find_ancestor(std::string_view name) const;
    template <typename T>
    T* find_ancestor_of_type() const {
        for (Node* node = parent_; node; node = node->parent_) {
            if (auto* typed = dynamic_cast<T*>(node)) return typed;
        }
        return nullptr;
    }
    std::string get_path() const;

    void add_to_group(const std::string& group);
    void remove_from_group(const std::string& group);
    bool is_in_group(std::string_view group) const;
    const std::vector<std::string>& get_groups() const;

    bool is_inside_tree() const { return tree_ != nullptr; }
    SceneTree* get_tree() const { return tree_; }
    bool is_node_ready() const { return ready_done_; }

    void set_process_mode(ProcessMode mode);
    ProcessMode get_process_mode() const { return process_mode_; }
    // A node's `process` and `physics_process` run while processing is on. It is on at first;
    // the base hooks, which do nothing, turn it off the first time they run unless it was asked
    // for, so only nodes that override a hook stay in the walk and an override cannot be
    // forgotten. An override that calls the base hook asks for processing itself. The frame
    // walks no subtree where nothing processes.
    void set_process(bool enabled);
    bool is_processing() const { return processing_; }
    void set_physics_process(bool enabled);
    bool is_physics_processing() const { return physics_processing_; }
    // Whether the node runs now, given the world's pause and its (inherited) mode.
    bool can_process() const;

    // Taken out of the tree before the frame ends, a queued node stays queued while its owner
    // holds it, and goes at the end of the frame it is placed in a tree again.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_for_deletion_; }
    // Runs after the current physics tick or at the end of the frame, unless the node is gone by then.
    void call_deferred(std::function<void()> call);

    // Tasks live and die with the node and pause with it.
    void start(Task task) { tasks().start(std::move(task)); }
    TaskScope& tasks();
    // Waits on this node's clock: they stop while it cannot process, and a task waiting on a
    // node that is freed is dropped. Asked outside a tree, a wait is an error that never ends.
    WaitAwaiter wait(double seconds, bool ignore_pause = false);
    WaitAwaiter next_frame();
    // A tween bound to this node: it pauses with it and is killed when the node goes.
    std::shared_ptr<Tween> create_tween();

    virtual Node2D* as_node2d() { return nullptr; }
    virtual CanvasItem* as_canvas_item() { return nullptr; }

protected:
    virtual void enter_tree() {}
    virtual void ready() {}
    virtual void exit_tree() {}
    virtual void process(double delta);
    virtual void physics_process(double delta);
    virtual void input(const InputEvent& /*event*/) {}
    // Last words before the node is deleted, also when freed with its parent or its screen.
    virtual void on_predelete() {}
    // Called when the node or an ancestor changed parent (transforms, caches).
    virtual void parent_changed() {}

private:
    friend class SceneTree;

    void propagate_enter(SceneTree* tree);
    void propagate_ready();
    void propagate_exit();
    void propagate_process(double delta);
    // The tree walk of the physics pass. With `walked`, it lists in walk order each node it
    // reaches that asks for the hook on that tree's physics list.
    void propagate_physics_process(double delta, SceneTree* walked);
    // Goes on among the children from `first`, as the walk goes on past a node.
    void propagate_physics_to_children(double delta, size_t first, SceneTree* walked);
    // Puts this node on the physics list `walked` is making.
    void list_for_physics(SceneTree& walked);
    // Something in this subtree may run its physics hook.
    bool walks_physics() const { return physics_count_ != 0 && effective_mode_ != ProcessMode::disabled; }
    // can_process, inline in node.cpp for the walks.
    inline bool runs_now() const;
    bool propagate_input(const InputEvent& event);
    void propagate_parent_changed();
    void update_effective_mode();
    void begin_free();
    void child_leaving_now(Node* child);
    void add_process_counts(int64_t process, int64_t physics);

    // What few nodes have (a name, groups, tasks), apart from the node: every node pays for its
    // size in the walks.
    struct Extras {
        std::string name;
        std::vector<std::string> groups;
        // Made when the first task starts or is asked for.
        std::optional<TaskScope> tasks;
    };
    Extras& extras();

    // What the frame's walks read of every node comes first, close together.
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    ProcessMode effective_mode_ = ProcessMode::pausable;
    bool dying_ = false;
    bool processing_ = true;
    bool physics_processing_ = true;
    bool ready_done_ = false;
    bool queued_for_deletion_ = false;
    // Set by set_process and set_physics_process: the base hooks then leave the choice alone.
    bool process_asked_ = false;
    bool physics_process_asked_ = false;
    Node* parent_ = nullptr;
    ProcessMode process_mode_ = ProcessMode::inherit;
    // Nodes of this subtree, itself included, that process.
    int32_t process_count_ = 1;
    int32_t physics_count_ = 1;
    // Made when first needed; last, so that tasks still end before the children go.
    std::unique_ptr<Extras> extras_;

public:
    // Sent to a parent when a child leaves it for whatever reason (removed, moved away, freed),
    // while the child is still its child. Lazy: few nodes have a listener. After what the walks
    // read.
    LazySignal<Node&> child_leaving;
};

template <typename T, typename... Args>
std::unique_ptr<T> make_node(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}

}  // namespace qv
