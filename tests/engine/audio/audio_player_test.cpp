/*
 * Checks how audio players in a scene tree start, cut, pause and end their voices, using a
 * headless device in place of real output. Two clocks are driven by hand: mixing on the device
 * moves the sound forward, while harness frames let the tree handle pauses, deletions and signals.
 * Streams hold one constant level, so a bus peak equals the sum of the voices sounding on it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "audio_test_streams.hpp"
#include "engine/audio/audio_player.hpp"
#include "engine/audio/audio_server.hpp"
#include "engine/audio/headless_audio.hpp"
#include "engine/scene/scene_tree.hpp"
#include "support/spy.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

using test::constant_stream;

class AudioPlayerTest : public ::testing::Test {
protected:
    // The default 48000 frames last one second at pitch 1. The tree owns the player, so the
    // returned pointer is good only until the node is freed.
    AudioPlayer* add_player(float level, int frames = 48000, bool loop = false) {
        auto* player = harness.add(make_node<AudioPlayer>("Player"));
        player->set_stream(constant_stream(level, frames, loop));
        player->set_bus("Sounds");
        return player;
    }
    float sounds_peak() const { return device.bus_peak("Sounds"); }

    // Declaration order matters: the device refers to the server, and the harness with its players
    // is destroyed before both.
    AudioServer server;
    HeadlessAudio device{server};
    test::TreeHarness harness;
};

TEST_F(AudioPlayerTest, PolyphonyCutsTheOldestVoice) {
    struct Case {
        int polyphony;
        int plays;
        int voices_left;
    };
    for (const Case& c : {Case{1, 2, 1}, Case{3, 4, 3}, Case{3, 2, 2}}) {
        SCOPED_TRACE(::testing::Message() << "polyphony " << c.polyphony << ", " << c.plays << " plays");
        AudioPlayer* player = add_player(0.1f);
        player->set_max_polyphony(c.polyphony);
        for (int i = 0; i < c.plays; ++i) player->play();
        device.mix_frames(256);
        EXPECT_EQ(player->get_voice_count(), c.voices_left);
        // Four plays at polyphony 3 leave three voices of 0.1, so the peak is 0.3; a voice that
        // was not really cut would make it 0.4.
        EXPECT_NEAR(sounds_peak(), 0.1f * c.voices_left, 1e-5);
        player->queue_free();
        // Runs the queued deletion, so this player's voices do not add to the next case's peak.
        harness.frames(1);
    }
}

TEST_F(AudioPlayerTest, TheCutVoiceIsTheOldest) {
    AudioPlayer* player = add_player(0.1f, 48000);
    player->set_max_polyphony(2);
    player->play();
    device.mix_seconds(0.3);
    player->play();
    device.mix_seconds(0.1);
    player->play();  // cuts the first, which is 0.4 s in
    device.mix_frames(48);
    EXPECT_EQ(player->get_voice_count(), 2);
    // The position is that of the newest voice: 48 frames at 48000 per second are 0.001 s.
    EXPECT_NEAR(player->get_playback_position(), 0.001, 1e-4);
    // The survivor from 0.3 s ends at 1.3 s, the newest at 1.4 s; the cut one would end at 1.0 s.
    device.mix_seconds(0.5);
    EXPECT_EQ(player->get_voice_count(), 2);
}

TEST_F(AudioPlayerTest, VolumeAndPitchFollowTheLiveVoices) {
    AudioPlayer* player = add_player(0.5f, 48000, true);
    player->play();
    device.mix_frames(64);
    // About -6.02 dB halves the amplitude, so the voice already playing drops from 0.5 to 0.25
    // without a new play.
    player->set_volume_db(-6.0206);
    device.mix_frames(64);
    EXPECT_NEAR(device.output_peak(), 0.25f, 1e-3);
    // Both values lie outside the permitted range and are clamped to its nearest end.
    player->set_pitch_scale(9.0);
    EXPECT_EQ(player->get_pitch_scale(), AudioPlayer::MAX_PITCH_SCALE);
    player->set_pitch_scale(0.0);
    EXPECT_EQ(player->get_pitch_scale(), AudioPlayer::MIN_PITCH_SCALE);
}

TEST_F(AudioPlayerTest, PausedPlayerHoldsAndResumesWhereItWas) {
    AudioPlayer* pausable = add_player(0.1f);
    AudioPlayer* always = add_player(0.2f);
    always->set_process_mode(ProcessMode::always);
    pausable->play();
    always->play();
    device.mix_seconds(0.1);

    auto hold = harness.tree().hold_pause();
    // The tree needs a frame to react to the hold before more sound is mixed; the same goes for
    // the release below.
    harness.frames(1);
    device.mix_seconds(0.2);
    EXPECT_NEAR(pausable->get_playback_position(), 0.1, 1e-3);
    EXPECT_NEAR(always->get_playback_position(), 0.3, 1e-3);
    EXPECT_TRUE(pausable->is_playing());
    EXPECT_NEAR(sounds_peak(), 0.2f, 1e-5);  // only the always player sounds

    // Assigning an empty hold gives up the old one and ends the pause. The held player then
    // continues from 0.1 s to 0.2 s, and both levels add up to 0.3.
    hold = PauseHold();
    harness.frames(1);
    device.mix_seconds(0.1);
    EXPECT_NEAR(pausable->get_playback_position(), 0.2, 1e-3);
    EXPECT_NEAR(sounds_peak(), 0.3f, 1e-5);
}

TEST_F(AudioPlayerTest, PlayStartedDuringPauseWaitsForTheWorld) {
    AudioPlayer* player = add_player(0.1f);
    auto hold = harness.tree().hold_pause();
    harness.frames(1);
    player->play();
    device.mix_seconds(0.1);
    // Playing was requested during the pause, so none of the mixed 0.1 s may count toward its
    // position.
    EXPECT_EQ(player->get_playback_position(), 0.0);
    hold = PauseHold();
    harness.frames(1);
    device.mix_seconds(0.1);
    EXPECT_NEAR(player->get_playback_position(), 0.1, 1e-3);
}

TEST_F(AudioPlayerTest, PlayerOutsideTheTreeIsSilent) {
    auto loose = make_node<AudioPlayer>();
    loose->set_stream(constant_stream(0.5f, 48000));
    loose->play();
    device.mix_frames(128);
    EXPECT_FALSE(loose->is_playing());
    EXPECT_EQ(device.output_peak(), 0.0f);

    AudioPlayer* placed = add_player(0.5f);
    placed->play();
    device.mix_frames(128);
    EXPECT_TRUE(placed->is_playing());
    // The returned owner keeps the node alive, which the last check through placed relies on.
    auto removed = harness.root().remove_child(placed);
    device.mix_frames(128);
    EXPECT_EQ(device.output_peak(), 0.0f);
    EXPECT_FALSE(placed->is_playing());
}

TEST_F(AudioPlayerTest, FinishedComesOnceAtTheNaturalEndOnly) {
    AudioPlayer* player = add_player(0.1f, 4800);
    test::SignalSpy<> spy(player->finished);
    player->play();
    device.mix_seconds(0.05);
    harness.frames(1);
    EXPECT_EQ(spy.count(), 0u);
    // The stream lasts 0.1 s and 0.11 s have now been mixed, so it has ended by itself. The second
    // frame would reveal a repeated signal.
    device.mix_seconds(0.06);
    harness.frames(2);
    EXPECT_EQ(spy.count(), 1u);
    EXPECT_FALSE(player->is_playing());

    player->play();
    device.mix_seconds(0.01);
    player->stop();
    harness.frames(2);
    // Stopping after 0.01 s is no natural end, so the count stays at one.
    EXPECT_EQ(spy.count(), 1u);
}

TEST_F(AudioPlayerTest, ChangingTheStreamStopsTheVoices) {
    AudioPlayer* player = add_player(0.5f);
    player->play();
    device.mix_frames(64);
    player->set_stream(constant_stream(0.1f, 48000));
    EXPECT_FALSE(player->is_playing());
    device.mix_frames(64);
    // The new stream does not start by itself either; it would show as a peak of 0.1.
    EXPECT_EQ(device.output_peak(), 0.0f);
}

TEST_F(AudioPlayerTest, UnknownBusPlaysOnMaster) {
    AudioPlayer* player = add_player(0.5f);
    player->set_bus("Nowhere");
    player->play();
    device.mix_frames(64);
    EXPECT_EQ(sounds_peak(), 0.0f);
    EXPECT_NEAR(device.bus_peak(AudioServer::MASTER_BUS), 0.5f, 1e-6);
}

}  // namespace
}  // namespace qv
