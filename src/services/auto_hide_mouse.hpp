#pragma once

#include "engine/scene/lifetime.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class SceneTree;
class TreeHook;
struct InputEvent;

// Hides the mouse pointer after a while without mouse input; any mouse movement or button shows
// it again. Runs also while the world is paused. The pointer stays visible until the first mouse
// event.
class AutoHideMouse : public Lifetime {
public:
    static constexpr double HIDE_DELAY = 2.0;

    // Takes its place in the tree, where mouse events and frames reach it.
    void attach(SceneTree& tree);

private:
    void on_input_(const InputEvent& event);
    void on_process_(double delta);
    void set_pointer_visible_(bool visible);

    WeakRef<TreeHook> hook_;
    double time_left_ = 0.0;
    bool counting_ = false;
};

}  // namespace qv
