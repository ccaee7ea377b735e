#pragma once

#include <string>

#include "engine/scene/weak_ref.hpp"
#include "engine/ui/control.hpp"

namespace qv {

class RichLabel;

// A panel with a centred two-line text taken from one translation: its first line is the title,
// its second the description (further lines are not shown).
class CenteredRichLabel : public Control {
public:
    CenteredRichLabel();

    // Both lines in font sizes 24 and 18, instead of a gold title over the description.
    bool small_second_line = false;

    const std::string& get_text() const { return text_; }
    // A translation key (or text); the label is redrawn at once and when the language changes.
    void set_text(std::string text);

protected:
    void enter_tree() override;

private:
    void refresh_();

    std::string text_;
    WeakRef<RichLabel> label_;
};

}  // namespace qv
