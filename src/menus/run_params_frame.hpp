#pragma once

#include "engine/ui/control.hpp"

namespace qv {

// The panel behind the run parameters' rows: a dark pane with a glowing edge and a band of
// light along its top, drawn to its size.
class RunParamsFrame : public Control {
public:
    RunParamsFrame();

    void draw(Canvas& canvas) override;
};

}  // namespace qv
