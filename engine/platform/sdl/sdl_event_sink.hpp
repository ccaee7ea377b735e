#pragma once

#include <SDL.h>

#include <functional>

namespace qv {

class SceneTree;

// SDL code of the other engine parts (input, window) hears every raw event the pump takes.
using SdlEventSink = std::function<void(const SDL_Event&, SceneTree&)>;
void add_sdl_event_sink(SdlEventSink sink);
void dispatch_sdl_event(const SDL_Event& event, SceneTree& tree);

}  // namespace qv
