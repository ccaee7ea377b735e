#pragma once

#include "engine/core/rect2.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

struct InputEvent;

enum class FocusMode { none, click, all };

// A box of the interface: its position is the top-left corner. One control of a tree at most has
// the focus; it hears the input events first through `gui_input`, and a click on a control that
// takes focus gives it the focus.
class Control : public Node2D {
public:
    using Node2D::Node2D;

    Vec2 get_size() const { return size_; }
    void set_size(Vec2 size) { size_ = size; }
    Rect2 get_rect() const { return {get_position(), size_}; }
    // The box in global coordinates (position and scale; controls are not turned).
    Rect2 get_global_rect() const;
    Vec2 get_global_center() const { return get_global_rect().get_center(); }
    bool has_point(Vec2 global_point) const { return get_global_rect().has_point(global_point); }

    FocusMode get_focus_mode() const { return focus_mode_; }
    void set_focus_mode(FocusMode mode);
    void grab_focus();
    void release_focus();
    bool has_focus() const;
    // The control of the tree that has the focus, if any.
    static Control* get_focus_owner(SceneTree& tree);

    Signal<> focus_entered;
    Signal<> focus_exited;

protected:
    // An event for this control (it has the focus, or it was clicked); true when used.
    virtual bool gui_input(const InputEvent& /*event*/) { return false; }
    void input(const InputEvent& event) override;
    void exit_tree() override;

private:
    Vec2 size_;
    FocusMode focus_mode_ = FocusMode::none;
};

}  // namespace qv
