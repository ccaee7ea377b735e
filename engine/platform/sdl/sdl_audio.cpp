/*
 * Opens the default sound device and lets SDL pull samples from the AudioServer. The constructor
 * stops at the first failure, leaving device_ at 0, and the destructor undoes just the steps that
 * succeeded.
 */
#include "engine/platform/sdl/sdl_audio.hpp"

#include <cstdio>

namespace qv {

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "No sound: %s\n", SDL_GetError());
        return;
    }
    subsystem_started_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = AudioServer::MIX_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudio::callback;
    wanted.userdata = &server_;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        std::fprintf(stderr, "No sound device: %s\n", SDL_GetError());
        return;
    }
    server_.set_has_output(true);
    // SDL opens devices paused; the callback starts running here, once has_output is set.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    // The callback must be gone before the server it mixes.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    server_.set_has_output(false);
    if (subsystem_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudio::callback(void* userdata, Uint8* stream, int length) {
    auto* server = static_cast<AudioServer*>(userdata);
    // SDL gives the length in bytes, and a stereo frame takes 8: 8192 bytes are 1024 frames.
    server->mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

}  // namespace qv
