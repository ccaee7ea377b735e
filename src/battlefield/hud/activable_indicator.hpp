/*
 * Holds what the HUD shows for one player's two item slots. The setters take a player or its
 * number, the plain getters hand the resulting display state back for reading, and the overrides
 * tie the node into the scene's enter, process and draw calls. The icon and glyph pointers start
 * null, and their accessors dereference them without a check, so those may be called only once the
 * pointers are set.
 */
#pragma once

#include <memory>

#include "engine/core/color.hpp"
#include "engine/scene/node2d.hpp"

namespace qv {

class ActivableButton;
class BaseItem;
class Player;
class SingleUseButton;
class Sprite;

// A player's activable and single-use slots in its corner: each item's icon in its frame, the
// button that uses it, and the activable item's charge bar, which shakes the icon when full.
class ActivableIndicator : public Node2D {
public:
    static constexpr Color DARK = Color::rgba8(0x9a, 0x9a, 0x9a);
    // The same grey as DARK at an alpha of 0x6d, 109 of 255 or about 43% opaque. Both frame
    // colours start with it.
    static constexpr Color DARKER = Color::rgba8(0x9a, 0x9a, 0x9a, 0x6d);
    static constexpr float CHARGE_BAR_HEIGHT = 26.0f;
    static constexpr float FRAME_SIZE = 64.0f;

    ActivableIndicator();

    void set_player_number(int player_number);
    void set_activable_item(Player& player);
    void set_single_use_item(Player& player);

    // What the indicator shows.
    int get_charges() const { return charges_; }
    float get_charge_bar_height() const { return charge_bar_height_; }
    bool is_charge_bar_visible() const;
    const Color& get_charge_bar_color() const { return charge_bar_color_; }
    const Color& get_activable_frame_color() const { return activable_frame_color_; }
    const Color& get_single_use_frame_color() const { return single_use_frame_color_; }
    bool is_activable_shaking() const { return activable_shaking_; }
    bool is_single_use_shaking() const { return single_use_shaking_; }
    const Sprite& activable_icon() const { return *activable_icon_; }
    const Sprite& single_use_icon() const { return *single_use_icon_; }
    const ActivableButton& activable_glyph() const { return *activable_glyph_; }
    const SingleUseButton& single_use_glyph() const { return *single_use_glyph_; }

    void _update_charge_bar();

protected:
    void enter_tree() override;
    void process(double delta) override;
    void draw(Canvas& canvas) override;

private:
    // Held weakly, so the indicator does not keep the item alive: lock it before each use and
    // expect null once the item is gone.
    std::weak_ptr<BaseItem> activable_item_;
    int charges_ = 0;
    float charge_bar_height_ = 0.0f;
    Color charge_bar_color_ = DARK;
    Color activable_frame_color_ = DARKER;
    Color single_use_frame_color_ = DARKER;
    bool charge_bar_visible_ = false;
    bool activable_shaking_ = false;
    bool single_use_shaking_ = false;
    double shake_time_ = 0.0;
    Sprite* activable_icon_ = nullptr;
    Sprite* single_use_icon_ = nullptr;
    ActivableButton* activable_glyph_ = nullptr;
    SingleUseButton* single_use_glyph_ = nullptr;
};

}  // namespace qv
