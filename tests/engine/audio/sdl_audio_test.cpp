#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "audio_test_streams.hpp"
#include "engine/audio/audio_player.hpp"
#include "engine/platform/sdl/sdl_audio.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

using test::constant_stream;

// The real hand-over: SDL's dummy driver runs the callback on its own thread while the game
// thread plays, retunes, stops and drops streams. Run under ThreadSanitizer as well.
TEST(SdlAudio, GameThreadAndAudioThreadShareVoicesSafely) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SdlAudio audio;
    if (!audio.is_open()) GTEST_SKIP() << "no audio device: " << SDL_GetError();
    AudioServer& server = audio.server();
    test::TreeHarness harness;

    std::vector<AudioPlayer*> players;
    for (int i = 0; i < 8; ++i) {
        auto* player = harness.add(make_node<AudioPlayer>());
        player->set_bus(i % 2 ? "Sounds" : "Musics");
        player->set_max_polyphony(3);
        players.push_back(player);
    }
    AudioVoiceId last;
    // Bounded: the dummy device consumes about 1024 frames every 21 ms.
    for (int round = 0; round < 400; ++round) {
        AudioPlayer* player = players[round % players.size()];
        // A fresh stream each time, dropped by the game at once: only the server keeps it.
        player->set_stream(constant_stream(0.01f, 200 + round % 300, round % 5 == 0));
        player->set_pitch_scale(0.5 + (round % 9) * 0.5);
        player->play();
        player->set_volume_db(-(round % 30));
        if (round % 7 == 0) players[(round + 3) % players.size()]->stop();
        if (round % 50 == 0) server.set_bus_volume_db(1 + round % 2, -(round % 12));
        if (round % 20 == 0) {
            auto hold = harness.tree().hold_pause();
            harness.frames(1);
        }
        harness.frames(1);
        SDL_Delay(1);
    }
    for (AudioPlayer* player : players) player->stop();
    last = server.play(constant_stream(0.01f, 480), server.get_bus_index("Sounds"), 0.0, 1.0);
    // The audio thread is alive and takes the commands: a 10 ms voice ends soon.
    for (int wait = 0; wait < 500 && server.is_voice_playing(last); ++wait) {
        harness.frames(1);
        SDL_Delay(2);
    }
    EXPECT_FALSE(server.is_voice_playing(last));
}

}  // namespace
}  // namespace qv
