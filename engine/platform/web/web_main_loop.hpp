#pragma once

#include "engine/platform/app.hpp"

namespace qv {

// Hands the program's loop to the browser: one App::iterate per animation frame, for as long as
// the page lives. Never returns; the app must outlive the page (keep it off the stack).
[[noreturn]] void run_web_main_loop(App& app);

// The real time spent in App::iterate since the page started, for the browser test's figures.
struct WebFrameCost {
    unsigned long long frames = 0;
    double total_ms = 0.0;
    double max_ms = 0.0;
};
const WebFrameCost& web_frame_cost();

}  // namespace qv
