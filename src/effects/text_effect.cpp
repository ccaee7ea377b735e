/*
 * Builds a centred label under the node and slides the whole node up a little. The constructor
 * only stores settings, so public fields such as the outline can still be changed until the node
 * is ready, when the label reads them once. Entering and leaving the tree keep the shared count
 * level.
 */
#include "effects/text_effect.hpp"

#include <memory>
#include <utility>

#include "engine/render/label.hpp"
#include "engine/scene/tween.hpp"

namespace qv {

namespace {

constexpr Vec2 LABEL_SIZE{300, 50};
constexpr Vec2 LABEL_POSITION{-150, -20};
constexpr Vec2 RISE{0, -20};
constexpr double RISE_DURATION = 0.3;

}  // namespace

// Halving and doubling drops an odd size to the even one below: the default 17 becomes 8, then 16.
TextEffect::TextEffect(std::string shown_text, double hold_seconds, Color text_color, int size)
    : text(std::move(shown_text)), color(text_color), font_size(static_cast<int>(size / 2.0) * 2) {
    duration = hold_seconds;
    set_z_index(Z_INDEX);
}

// Counted while in the tree, so whatever takes it out or frees it (its own fade, its parent,
// the whole screen) lowers the count again.
void TextEffect::enter_tree() {
    BaseFadeEffect::enter_tree();
    ++count;
}

void TextEffect::exit_tree() {
    --count;
    BaseFadeEffect::exit_tree();
}

void TextEffect::ready() {
    auto label = make_node<Label>(text);
    label->set_outline_color(outline_color);
    label->set_outline_size(outline_size);
    label->set_font_size(font_size);
    label->set_font_color(color);
    label->set_horizontal_alignment(HorizontalAlignment::center);
    label->set_autowrap(true);
    label->set_size(LABEL_SIZE);
    label->set_position(LABEL_POSITION);
    make_unshaded(*label);
    add_child(std::move(label));

    // Relative, so the rise starts from wherever the node was placed; the label is its child and
    // moves along.
    create_tween()
        ->tween_property<Vec2>(this, [this] { return get_position(); }, [this](Vec2 position) { set_position(position); },
                               RISE, RISE_DURATION)
        .as_relative()
        .set_trans(Trans::quad)
        .set_ease(Ease::out);
    BaseFadeEffect::ready();
}

}  // namespace qv
