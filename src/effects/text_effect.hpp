#pragma once

#include <string>

#include "effects/base_fade_effect.hpp"
#include "engine/core/color.hpp"

namespace qv {

// A floating, outlined line of text (a translation key, a number, or text already translated)
// that rises a little and fades: damage numbers, messages over players, taunts, tooltips.
class TextEffect : public BaseFadeEffect {
public:
    // Text effects placed and not yet gone, shared by all; enemies stop showing damage numbers
    // while it is high.
    static inline int count = 0;

    std::string text;
    Color color = Color::WHITE;
    Color outline_color = Color::BLACK;
    int outline_size = 5;
    // Always overwritten by the constructor, brought down to an even size.
    int font_size = 18;

    static constexpr int Z_INDEX = 900;

    explicit TextEffect(std::string shown_text, double hold_seconds = 0.8, Color text_color = Color::WHITE,
                        int size = 17);

protected:
    void enter_tree() override;
    void ready() override;
    void exit_tree() override;
};

}  // namespace qv
