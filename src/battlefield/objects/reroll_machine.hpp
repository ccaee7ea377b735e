#pragma once

#include "battlefield/interactable.hpp"

namespace qv {

class Destroyable;
class Label;
class Player;
class Sprite;

// For coins, draws every offer of the room again; a bomb or a failed hack breaks it, and its
// last act turns the room's offers into fake credit cards.
class RerollMachine : public Interactable {
public:
    static constexpr int DEFAULT_PRICE = 20;
    static constexpr const char* PICTURE = "reroll_machine";
    static constexpr const char* BROKEN_PICTURE = "reroll_machine_broken";
    static constexpr const char* COIN_PICTURE = "coin_icon";

    RerollMachine();

    int price = DEFAULT_PRICE;

    void interact(Player& player) override;
    void show_description(int player_number) override;
    void hide_description() override;

    Destroyable& destroyable() const { return *destroyable_; }
    bool is_broken() const;
    const Label& description_label() const { return *description_label_; }
    const Label& price_label() const { return *price_label_; }

    void _on_destroyable_destroyed(Player* player);

protected:
    void ready() override;

private:
    Destroyable* destroyable_ = nullptr;
    Sprite* picture_ = nullptr;
    Sprite* coin_ = nullptr;
    Label* price_label_ = nullptr;
    Label* description_label_ = nullptr;
};

}  // namespace qv
