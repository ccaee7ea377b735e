#pragma once

#include <string>
#include <vector>

#include "engine/render/rich_label.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

// The text of a conversation, typed out character by character, holding on each pause
// character (a full stop) before the next one.
class DialogLabel : public RichLabel {
public:
    static constexpr double PAUSE_STEPS = 10.0;

    DialogLabel();

    double seconds_per_step = 0.03;
    std::string pause_at_characters = ".";
    long last_wait_index = -1;
    double waiting_seconds = 0.0;

    // Sent once each time typing ends, run out or skipped.
    Signal<> finished_typing;

    bool is_typing() const { return is_typing_; }
    void set_is_typing(bool typing);

    // Starts typing the current text from nothing.
    void type_out();
    // Shows the rest at once.
    void skip_typing();

    long get_visible_count() const { return visible_count_; }
    long get_character_count() const { return static_cast<long>(characters_.size()); }
    double get_visible_ratio() const;

protected:
    void process(double delta) override;

private:
    void typing_step(double delta, double spent);
    bool is_pause_character(const std::string& character) const;
    void show(long count);

    bool is_typing_ = false;
    bool starting_ = false;
    long visible_count_ = 0;
    // The displayed text, one code point per entry.
    std::vector<std::string> characters_;
};

}  // namespace qv
