#pragma once

#include <string>
#include <vector>

#include "battlefield/interactable.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

class Label;
class Player;

// A room character that talks through the dialogue box: its key names the speaker and is the
// stem of its message keys, and it holds its conversations one after another.
class BasePNJ : public Interactable {
public:
    static constexpr const char* NO_MORE_TO_SAY_MSG = "NO_MORE_TO_SAY_MSG";

    BasePNJ();

    std::string pnj_key;
    // Not saved: a room built again starts over.
    int message_number = 1;

    // Keys, speaker and player number of a conversation to open; the box that opens it calls
    // `_all_messages_read` once the last message is read.
    Signal<const std::vector<std::string>&, const std::string&, int> conversation_requested;

    void interact(Player& player) override;
    void show_description(int player_number) override;
    void hide_description() override;
    bool is_description_visible() const;

    virtual std::vector<std::string> _get_msg_keys() const;
    virtual void _all_messages_read() {}

protected:
    Label& description_label() const { return *description_label_; }

private:
    Label* description_label_ = nullptr;
};

}  // namespace qv
