#pragma once

#include <SDL.h>

#include "engine/audio/audio_server.hpp"

namespace qv {

// The sound device: owns the game's AudioServer and runs its mixer in SDL's audio callback
// (48 kHz stereo floats; SDL converts when the device wants something else). Without a device
// the server mixes on its own each frame, so sounds still end.
class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    AudioServer& server() { return server_; }
    bool is_open() const { return device_ != 0; }

private:
    static void SDLCALL callback(void* userdata, Uint8* stream, int length);

    AudioServer server_;
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_started_ = false;
};

}  // namespace qv
