#pragma once

#include <string>

#include "engine/ui/control.hpp"

namespace qv {

class Label;
class Sprite;

// A hint of a button that a screen shows: the button's picture beside a label. A click or a
// touch on the hint presses it. The row is centred in the hint's box when the box is wider,
// and the box grows to the row otherwise.
class BaseButtonHint : public Control {
public:
    static constexpr float GAP = 10.0f;
    static constexpr int FONT_SIZE = 28;

    Label& get_label() const { return *label_; }
    Sprite& get_picture() const { return *picture_; }
    // Places the picture and the label again, after either changed.
    void lay_out();

protected:
    BaseButtonHint(std::string text, bool picture_first);

    bool gui_input(const InputEvent& event) override;
    virtual void on_label_pressed() = 0;
    // Chooses the picture for player 1's device now and whenever a pad joins or leaves.
    void follow_first_player();
    virtual void refresh() {}

private:
    Label* label_ = nullptr;
    Sprite* picture_ = nullptr;
    bool picture_first_ = true;
};

// Places a hint of the screens' bottom row, its 400 by 64 box centred on `centre`.
template <typename Hint>
Hint* place_button_hint(Node& parent, Vec2 centre) {
    auto* hint = parent.add_child(make_node<Hint>());
    hint->set_size({400.0f, 64.0f});
    hint->set_position(centre - Vec2{200.0f, 32.0f});
    return hint;
}

}  // namespace qv
