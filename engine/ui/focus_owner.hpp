#pragma once

#include "engine/scene/scene_tree.hpp"
#include "engine/scene/tree_system.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Control;

// The control of a tree that has the keyboard focus.
class FocusOwner final : public TreeSystem {
public:
    explicit FocusOwner(SceneTree&) {}
    Control* get() const { return owner_.get(); }
    void set(Control* control) { owner_ = control; }

private:
    WeakRef<Control> owner_;
};

}  // namespace qv
