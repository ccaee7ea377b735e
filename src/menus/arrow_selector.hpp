#pragma once

#include "engine/scene/node2d.hpp"

namespace qv {

class TouchScreenButton;

// The pair of on-screen arrows touch users press instead of left and right: selector number n
// presses "touch_menu_left_n" and "touch_menu_right_n". Screens show or hide each arrow alone.
class ArrowSelector : public Node2D {
public:
    static constexpr float ARROW_SIZE = 56.0f;

    // `spacing`: from the left arrow's centre to the right one's.
    explicit ArrowSelector(int selector_number = 1, float spacing = 300.0f);

    int selector_number = 1;

    TouchScreenButton& left_arrow() const { return *left_; }
    TouchScreenButton& right_arrow() const { return *right_; }
    // A hidden arrow is neither drawn nor touchable.
    void set_left_visible(bool visible);
    void set_right_visible(bool visible);
    bool is_left_visible() const;
    bool is_right_visible() const;

    void draw(Canvas& canvas) override;

protected:
    void enter_tree() override;

private:
    TouchScreenButton* left_ = nullptr;
    TouchScreenButton* right_ = nullptr;
    float spacing_;
};

}  // namespace qv
