#pragma once

#include <memory>
#include <string>

#include "engine/scene/node2d.hpp"

namespace qv {

class ActionButton;
class Label;
class Tween;

// The label an interactable object shows above itself while players stand at it: a text on a
// dark plate, the kind of item it offers and the action button of the player who may use it.
// Each player nearby counts, so the label stays until the last one walks away.
class DarkenedLabel : public Node2D {
public:
    static constexpr double FADE_SECONDS = 0.2;
    static constexpr float WIDTH = 300.0f;

    DarkenedLabel();

    const std::string& get_text() const;
    // A translation key; the tag is hidden.
    void set_text(std::string text);
    void set_item(int item_id);
    void fade_in(int player_number);
    void fade_out(bool force = false);
    void show_button(int player_number);
    void hide_button();

    int get_fade_counter() const { return fade_counter_; }
    // "fade_in", "fade_out" or "" when still.
    const std::string& get_animation() const { return animation_; }
    bool is_tag_shown() const { return tag_shown_; }
    // "ACTIVABLE_TAG" or "SINGLE_USE_TAG" while the tag shows.
    const std::string& get_tag() const { return tag_; }
    bool is_button_shown() const;
    const Label& label() const { return *label_; }

protected:
    void draw(Canvas& canvas) override;

private:
    void play(const std::string& animation, float alpha);

    int fade_counter_ = 0;
    std::string animation_;
    std::string tag_;
    bool tag_shown_ = false;
    Label* label_ = nullptr;
    Label* tag_label_ = nullptr;
    ActionButton* button_ = nullptr;
    std::shared_ptr<Tween> tween_;
};

}  // namespace qv
