#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/signal.hpp"
#include "menus/base_menu_screen.hpp"

namespace qv {

class ArrowSelector;
class Label;
class MenuSelector;
class Node2D;
class RichLabel;
class Sprite;
class Tween;

// One player's column of the player selection: the starting item (hence the character) and the
// colour it plays in, chosen by that player alone, and the join hint while it has not joined.
// Its choices go into the saved record at once.
class CharacterSelection : public BaseMenuScreen {
public:
    enum class SelectedMenu { item, color };
    static constexpr Vec2 SIZE{420.0f, 640.0f};
    static constexpr int COLOR_COUNT = 5;
    static constexpr double SHAKE_SECONDS = 0.3;

    explicit CharacterSelection(int player_number = 1);

    const int player_number;
    int color_number = 1;
    // The chosen starting item's id.
    int item = 0;
    // Unlocked starting items first, then the locked ones, each in the pool's order.
    std::vector<int> sorted_available_items;

    // Its colour or whether it is enabled changed.
    Signal<> on_color_changed;

    const std::vector<int>& get_available_color_numbers() const { return available_color_numbers_; }
    void set_available_color_numbers(std::vector<int> colors);
    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    SelectedMenu get_selected_row() const { return selected_; }

    static bool is_item_locked(int item_id);
    bool is_locked() const { return is_item_locked(item); }
    // The refusal shake ("shake").
    void shake();
    int get_shake_count() const { return shake_count_; }

    // What the widget shows now.
    const std::string& get_description_text() const;
    std::string get_picture_name() const;
    // Empty while the character is locked: the padlock stands alone.
    std::string get_portrait_name() const;
    const std::string& get_join_text() const;
    bool is_join_hint_visible() const;
    const MenuSelector& marker() const { return *marker_; }

    void draw(Canvas& canvas) override;

protected:
    void ready() override;
    void process(double delta) override;
    void _on_action_pressed(Action action, int player_number) override;

private:
    void build_layout();
    void select_row(SelectedMenu row, bool glide = true);
    void step_item(int step);
    void step_color(int step);
    void save_character() const;
    void save_color() const;
    void redraw();
    void update_touch_layout();
    void update_visibility();
    Vec2 row_target(SelectedMenu row) const;
    // The join hint with the confirm button of this player's device.
    std::string validate_text() const;

    std::vector<int> available_color_numbers_{1};
    bool enabled_ = true;
    bool placed_ = false;
    SelectedMenu selected_ = SelectedMenu::item;
    int shake_count_ = 0;
    double time_ = 0.0;

    Node2D* content_ = nullptr;
    Label* header_ = nullptr;
    Label* join_ = nullptr;
    Sprite* picture_ = nullptr;
    Sprite* portrait_ = nullptr;
    RichLabel* description_ = nullptr;
    ArrowSelector* item_arrows_ = nullptr;
    ArrowSelector* color_arrows_ = nullptr;
    MenuSelector* marker_ = nullptr;
    std::shared_ptr<Tween> shake_;
};

}  // namespace qv
