#pragma once

#include <string>

#include "battlefield/rooms/base_item_taker.hpp"
#include "engine/scene/task.hpp"

namespace qv {

class DarkenedLabel;
class Sprite;

// A chest: opened with a key (the start room's free chest needs none), it then offers a common
// item like a pedestal.
class Chest : public BaseItemTaker {
public:
    static constexpr double OPEN_SECONDS = 0.5;
    static constexpr const char* CLOSED_PICTURE = "chest_closed";
    static constexpr const char* OPEN_PICTURE = "chest_open";

    Chest();

    // Set by the start room before placing.
    bool is_first_room_chest = false;

    void interact(Player& player) override;
    bool is_interactable() const override;
    void show_description(int player_number) override;
    void hide_description() override;

    bool is_open() const { return is_open_; }
    bool is_busy() const { return is_busy_; }
    const DarkenedLabel& description() const { return *description_; }

protected:
    void ready() override;
    void _update_item_display(BaseItem* displayed_item) override;

private:
    Task open_();

    bool is_open_ = false;
    bool is_busy_ = false;
    Sprite* picture_ = nullptr;
    Sprite* icon_ = nullptr;
    DarkenedLabel* description_ = nullptr;
};

}  // namespace qv
