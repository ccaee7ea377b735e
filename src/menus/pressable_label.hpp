#pragma once

#include <string>

#include "engine/render/label.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

// A label that a click or a tap inside its box presses: how touch users reach menu entries.
class PressableLabel : public Label {
public:
    explicit PressableLabel(std::string text = {}) : Label(std::move(text)) {}

    Signal<> pressed;

protected:
    void input(const InputEvent& event) override;
};

}  // namespace qv
