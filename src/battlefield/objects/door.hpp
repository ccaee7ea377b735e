#pragma once

#include <string>
#include <vector>

#include "battlefield/interactable.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/task.hpp"
#include "services/rooms.hpp"

namespace qv {

class Destroyable;
class Label;
class Player;
class Sprite;

// A way out of the arena once the battle is over: it names the room behind it, enforces its
// protection, marks the route to the chosen final boss and is used once.
class Door : public Interactable {
public:
    static constexpr double READ_SIGN_WARNING_SECONDS = 2.5;
    static constexpr double RAVEN_CALL_DELAY = 1.5;
    static constexpr int64_t HELL_GATE_LEVEL = 50;
    static constexpr const char* CONVERSATION_SPEAKER = "CREATOR";
    static constexpr const char* FINAL_BATTLE_MSG = "BOSS_RUSH_FINAL_BATTLE_MSG";

    Door();

    RoomType get_door_type() const { return door_type_; }
    void set_door_type(RoomType type);
    DoorProtection get_door_protection() const { return door_protection_; }
    void set_door_protection(DoorProtection protection);

    // The battle is over: players may use the door.
    void allow_interaction();
    void interact(Player& player) override;
    void show_description(int player_number) override;
    void hide_description() override;

    void _on_destroyable_destroyed(Player* player);
    // The final-battle conversation has been read to its end.
    void _on_final_battle_messages_read();

    // Keys, speaker and player number of the final-battle conversation to open.
    Signal<const std::vector<std::string>&, const std::string&, int> conversation_requested;

    // What the door shows.
    const std::string& get_picture_name() const { return picture_name_; }
    const Label& door_label() const { return *label_; }
    bool is_label_to_be_visible() const;
    bool is_raven_shown() const;
    bool is_interaction_allowed() const { return interaction_allowed_; }
    // The player whose action glyph the label shows; 0: none.
    int get_glyph_player() const { return glyph_player_; }
    Destroyable& destroyable() const { return *destroyable_; }

    // Picture names of the door's looks and of the room signs above it.
    static std::string picture_for(DoorProtection protection, bool opened);
    static std::string sign_picture_for(RoomType type);
    static std::vector<std::string> picture_names();

protected:
    void ready() override;

private:
    void update_look();
    std::string label_text() const;
    void open();
    Task raven_call_();

    RoomType door_type_ = RoomType::item;
    DoorProtection door_protection_ = DoorProtection::none;
    bool heaven_opened_ = false;
    bool hell_opened_ = false;
    bool interaction_allowed_ = false;
    int glyph_player_ = 0;
    std::string picture_name_;
    Sprite* picture_ = nullptr;
    Sprite* sign_ = nullptr;
    Sprite* raven_ = nullptr;
    Label* label_ = nullptr;
    Destroyable* destroyable_ = nullptr;
};

}  // namespace qv
