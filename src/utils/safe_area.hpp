#pragma once

#include "engine/ui/control.hpp"

namespace qv {

// Keeps screen content away from the notches and rounded corners of phones: a container whose
// child controls fill it within its margins. On phones the margins come from the display's safe
// area when it is placed; elsewhere they stay as the layout gives them.
class SafeArea : public Control {
public:
    struct Margins {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        bool operator==(const Margins&) const = default;
    };

    const Margins& get_margins() const { return margins_; }
    // All four at once, then the children are fitted again.
    void set_margins(const Margins& margins);

protected:
    void ready() override;

private:
    void fit_children_();

    Margins margins_;
};

}  // namespace qv
