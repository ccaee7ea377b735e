/*
 * Runs App::iterate once per browser frame and adds up the time each call takes in one shared
 * record.
 */
#include "engine/platform/web/web_main_loop.hpp"

#include <emscripten.h>

namespace qv {
namespace {

WebFrameCost& cost() {
    static WebFrameCost c;
    return c;
}

void frame(void* running) {
    double started = emscripten_get_now();
    bool go_on = static_cast<App*>(running)->iterate();
    double spent = emscripten_get_now() - started;
    WebFrameCost& c = cost();
    c.frames += 1;
    c.total_ms += spent;
    if (spent > c.max_ms) c.max_ms = spent;
    // The last iteration is still counted before the loop is cancelled.
    if (!go_on) emscripten_cancel_main_loop();
}

}  // namespace

void run_web_main_loop(App& app) {
    // Frames follow the display (requestAnimationFrame); the app measures its own deltas.
    emscripten_set_main_loop_arg(frame, &app, 0, 1);
    // The final argument 1 makes Emscripten leave the function above by throwing, so control does
    // not get here.
    __builtin_unreachable();
}

const WebFrameCost& web_frame_cost() { return cost(); }

}  // namespace qv
