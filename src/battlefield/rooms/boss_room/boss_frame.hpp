#pragma once

#include <memory>

#include "engine/core/color.hpp"
#include "engine/core/vec2.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Enemy;
class Sprite;
class TouchScreenButton;

// One boss offered in the boss rush's choice: a live preview of the boss and the two items its
// defeat gives. Only the selected frame shows its colours and lets its boss move.
class BossFrame : public Node2D {
public:
    static constexpr Vec2 SIZE{292.0f, 420.0f};
    static constexpr Vec2 BOSS_POSITION{146.0f, 156.0f};
    // Shown larger than in the arena, so its look reads at a glance.
    static constexpr float BOSS_SCALE = 2.5f;
    static constexpr Vec2 FIRST_ITEM_POSITION{96.0f, 340.0f};
    static constexpr Vec2 SECOND_ITEM_POSITION{196.0f, 340.0f};
    static constexpr Color UNSELECTED_TINT{0.5f, 0.5f, 0.5f};
    static constexpr const char* PICTURE = "boss_frame";

    BossFrame();

    // Sent when the frame is touched.
    Signal<> selected;

    void set_is_selected(bool value);
    bool get_is_selected() const { return is_selected_; }

    // The frame keeps the boss as a preview, frozen unless the frame is selected.
    void set_boss(std::unique_ptr<Enemy> boss_instance);
    Enemy* get_boss() const { return boss_.get(); }

    // The pictures of the two items shown, by id (0 shows nothing).
    void show_items(int first_item_id, int second_item_id);
    Sprite& first_item() const { return *first_item_; }
    Sprite& second_item() const { return *second_item_; }
    TouchScreenButton& touch_button() const { return *touch_button_; }

private:
    void update_look();

    bool is_selected_ = false;
    WeakRef<Enemy> boss_;
    Sprite* first_item_ = nullptr;
    Sprite* second_item_ = nullptr;
    TouchScreenButton* touch_button_ = nullptr;
};

}  // namespace qv
