#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/canvas_layer.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/task.hpp"

namespace qv {

class ActionButton;
class DialogLabel;
class Label;
class Node2D;
class Sprite;
class Tween;

// Every conversation of a run: a box above the arena with the speaker's name and avatar, the
// typed text and the opener's action button. Any player's interaction press finishes the typing
// or goes on; after the last message it tells its opener and goes. While it is there every
// input event stops at it, and it keeps working while the world is paused.
class DialogueBox : public CanvasLayer {
public:
    static constexpr int LAYER = 60;
    static constexpr double FADE_SECONDS = 0.1;
    static constexpr double CLOSE_SECONDS = 0.1;

    DialogueBox();

    // Opens a box on the screen the opener belongs to; with no key none opens (nullptr), so the
    // opener goes on at once.
    static DialogueBox* open(Node& opener, const std::vector<std::string>& texts, const std::string& speaker_name,
                             int player_number);

    // Called right after the box is added.
    void start(std::vector<std::string> texts, std::string speaker_name, int player_number);

    // Sent when the last message is closed.
    Signal<> all_messages_read;

    const std::string& get_speaker_name() const { return _speaker_name; }
    const std::vector<std::string>& get_texts() const { return _texts; }
    size_t get_current_text_idx() const { return _current_text_idx; }
    bool is_closing() const { return closing_; }
    DialogLabel& dialog_label() const { return *dialog_label_; }
    const Label& speaker_label() const { return *speaker_label_; }
    const Sprite& avatar() const { return *avatar_; }
    Node2D& panel() const { return *panel_; }

protected:
    void ready() override;
    void input(const InputEvent& event) override;

private:
    void show_current_text();
    void fade_panel(float alpha);
    void close();
    Task close_();

    std::string _speaker_name;
    std::vector<std::string> _texts;
    size_t _current_text_idx = 0;
    bool closing_ = false;
    Node2D* panel_ = nullptr;
    ActionButton* action_button_ = nullptr;
    Label* speaker_label_ = nullptr;
    Sprite* avatar_ = nullptr;
    DialogLabel* dialog_label_ = nullptr;
    std::shared_ptr<Tween> fade_;
};

}  // namespace qv
