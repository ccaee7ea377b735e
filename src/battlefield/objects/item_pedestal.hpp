#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battlefield/rooms/base_item_taker.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/task.hpp"

namespace qv {

class Label;
class Sprite;

// The free offer: an item on a pedestal, which may first be unlocked for good with souls or
// wait for a challenge.
class ItemPedestal : public BaseItemTaker {
public:
    static constexpr double APPEAR_SECONDS = 0.5;
    static constexpr const char* PICTURE = "item_pedestal";
    static constexpr const char* LOCK_PICTURE = "pedestal_lock";
    static constexpr const char* SOULS_PICTURE = "souls_icon";

    ItemPedestal();

    std::vector<int> item_pool;
    std::optional<int> initial_force_item_class;
    std::optional<int> initial_force_secondary_item_class;
    bool is_locked = false;
    // Above 0: a souls lock.
    int unlock_souls_price = 0;
    // Not empty: a challenge lock.
    std::string unlock_challenge;

    Signal<> initial_item_taken;

    void generate_items(int upgrade_rarity, std::optional<int> force_item_class = std::nullopt,
                        std::optional<int> force_secondary_item_class = std::nullopt);
    void consume_item();

    bool is_interactable() const override;
    void interact(Player& player) override;
    void show_description(int player_number) override;
    void hide_description() override;

    // "appear", "not_consumed" or "consumed".
    const std::string& get_animation() const { return animation_; }
    const Label& description_label() const { return *description_label_; }
    bool is_lock_shown() const;
    bool is_souls_price_shown() const;
    const Label& price_label() const { return *price_label_; }
    // The key of a souls lock for the primary item on this floor.
    std::string unlock_key() const;

    void _on_reroll_all_items(int upgrade_rarity, std::optional<int> force_item_class);
    void _on_item_unlocked();

protected:
    void ready() override;
    void process(double delta) override;
    void _update_item_display(BaseItem* displayed_item) override;

private:
    bool is_souls_lock() const { return unlock_souls_price > 0; }
    bool is_challenge_lock() const { return !unlock_souls_price && !unlock_challenge.empty(); }
    void _update_lock_state();
    void play_appear();
    Task appear_();

    Sprite* icon_ = nullptr;
    Node2D* lock_ = nullptr;
    Sprite* souls_picture_ = nullptr;
    Label* price_label_ = nullptr;
    Label* description_label_ = nullptr;
    std::string animation_ = "not_consumed";
    bool consume_after_appear_ = false;
    bool is_initial_item_ = true;
    double bob_time_ = 0.0;
};

}  // namespace qv
