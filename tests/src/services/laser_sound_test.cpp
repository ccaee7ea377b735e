/*
 * Tests the hum that all laser beams share: a single looping player whose volume depends on how
 * many beams are firing. play_laser and stop_laser move a count, and its changes start, ramp or
 * silence the hum. Ramps need time, so tests step the harness before reading the volume, and a
 * headless device shows whether sound really reaches the bus. The fixture attaches the hum to its
 * own tree before each test.
 */
#include "services/laser_sound.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_player.hpp"
#include "engine/audio/audio_server.hpp"
#include "engine/audio/audio_stream.hpp"
#include "engine/audio/headless_audio.hpp"
#include "services/sounds.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

class LaserSoundTest : public ::testing::Test {
protected:
    void SetUp() override { laser_sound().attach(harness.tree()); }

    AudioPlayer& hum() { return *laser_sound().player(); }
    double volume() { return hum().get_volume_db(); }

    // The device is built on the server, so the server comes first. The harness comes last and is
    // destroyed first, which takes the tree down while the audio objects still exist.
    AudioServer server;
    HeadlessAudio device{server};
    test::TreeHarness harness;
};

// Fires while it lives, like a beam emitter.
class Beam : public Node {
protected:
    // Start and stop are tied to entering and leaving the tree, so a beam gives its count back
    // whether it is freed alone or goes with the whole tree.
    void ready() override { laser_sound().play_laser(); }
    void exit_tree() override { laser_sound().stop_laser(); }
};

TEST_F(LaserSoundTest, TheHumWaitsAtHalfPitchAndMinusFiveDecibelsOnTheSoundsBus) {
    EXPECT_EQ(laser_sound().get_count(), 0);
    EXPECT_FALSE(hum().is_playing());
    EXPECT_DOUBLE_EQ(hum().get_pitch_scale(), LaserSound::PITCH);
    EXPECT_DOUBLE_EQ(volume(), LaserSound::IDLE_DB);
    EXPECT_EQ(hum().get_bus(), "Sounds");
    ASSERT_TRUE(hum().get_stream());
    EXPECT_TRUE(hum().get_stream()->is_looping());
    EXPECT_EQ(hum().get_stream(), sounds().stream(SoundRole::laser_hum));
}

TEST_F(LaserSoundTest, ThreeBeamsRampUpTwoStoppingRampDownTheLastSilences) {
    laser_sound().play_laser();
    EXPECT_TRUE(hum().is_playing());
    // A ramp lasts 0.25 seconds: after 0.1 the volume lies between the two levels, and 0.15 more
    // brings it to the end.
    harness.step(0.1);
    EXPECT_GT(volume(), LaserSound::IDLE_DB);
    EXPECT_LT(volume(), LaserSound::ONE_BEAM_DB);
    harness.step(0.15);
    EXPECT_NEAR(volume(), LaserSound::ONE_BEAM_DB, 1e-9);

    laser_sound().play_laser();
    laser_sound().play_laser();
    EXPECT_EQ(laser_sound().get_count(), 3);
    EXPECT_EQ(hum().get_voice_count(), 1);  // one shared loop, not one per beam
    harness.step(0.25);
    EXPECT_NEAR(volume(), LaserSound::MANY_BEAMS_DB, 1e-9);
    device.mix_seconds(0.05);
    EXPECT_GT(device.bus_peak("Sounds"), 0.0f);

    laser_sound().stop_laser();
    harness.step(0.25);
    EXPECT_NEAR(volume(), LaserSound::MANY_BEAMS_DB, 1e-9);  // two still fire
    laser_sound().stop_laser();
    harness.step(0.25);
    EXPECT_NEAR(volume(), LaserSound::ONE_BEAM_DB, 1e-9);
    EXPECT_TRUE(hum().is_playing());

    // The last stop does not ramp: the player stops and the volume is back at the idle level at
    // once. The step afterwards shows that no ramp is left to move it.
    laser_sound().stop_laser();
    EXPECT_FALSE(hum().is_playing());
    EXPECT_DOUBLE_EQ(volume(), LaserSound::IDLE_DB);
    harness.step(0.25);
    EXPECT_DOUBLE_EQ(volume(), LaserSound::IDLE_DB);
}

TEST_F(LaserSoundTest, ANewRampTakesOverFromOneStillRunning) {
    laser_sound().play_laser();
    harness.step(0.1);
    // The second ramp starts at 0.1 seconds. At 0.25 the first would have ended, but the second is
    // just 0.15 into its own run and needs the further 0.1 to arrive.
    laser_sound().play_laser();
    harness.step(0.15);  // the first ramp's end has passed: it must not pull back to -3 dB
    EXPECT_GT(volume(), LaserSound::ONE_BEAM_DB);
    harness.step(0.1);
    EXPECT_NEAR(volume(), LaserSound::MANY_BEAMS_DB, 1e-9);

    // A stop in mid-ramp jumps to the quiet level and no ramp brings it back.
    laser_sound().stop_laser();
    harness.step(0.05);
    laser_sound().stop_laser();
    // The downward ramp had 0.2 seconds left, so 0.3 is long enough to reveal one that was still
    // running.
    harness.step(0.3);
    EXPECT_DOUBLE_EQ(volume(), LaserSound::IDLE_DB);
}

TEST_F(LaserSoundTest, AStopWithoutAStartLeavesTheCountAtZero) {
    // The count stops at zero. If surplus stops were counted, two of them would give -2 and the
    // next start -1 instead of 1.
    laser_sound().stop_laser();
    laser_sound().stop_laser();
    EXPECT_EQ(laser_sound().get_count(), 0);
    EXPECT_FALSE(hum().is_playing());
    laser_sound().play_laser();
    EXPECT_EQ(laser_sound().get_count(), 1);
    harness.step(0.25);
    EXPECT_NEAR(volume(), LaserSound::ONE_BEAM_DB, 1e-9);
}

TEST_F(LaserSoundTest, TheHumAndItsRampsPauseWithTheWorld) {
    PauseHold pause = harness.tree().hold_pause();
    laser_sound().play_laser();
    // Twice the length of a ramp passes, yet the volume has not moved.
    harness.step(0.5);
    EXPECT_DOUBLE_EQ(volume(), LaserSound::IDLE_DB);
    device.mix_seconds(0.05);
    EXPECT_EQ(device.bus_peak("Sounds"), 0.0f);
    // Assigning an empty hold releases the old one. The ramp then still needs its full 0.25
    // seconds, since none of the paused time counted.
    pause = PauseHold();
    harness.step(0.25);
    EXPECT_NEAR(volume(), LaserSound::ONE_BEAM_DB, 1e-9);
    device.mix_seconds(0.05);
    EXPECT_GT(device.bus_peak("Sounds"), 0.0f);
}

TEST_F(LaserSoundTest, BeamsThatGoWithTheirNodesOrTheirTreeLeaveNoCountBehind) {
    Node* first = harness.add(make_node<Beam>());
    harness.add(make_node<Beam>());
    EXPECT_EQ(laser_sound().get_count(), 2);
    first->queue_free();
    // queue_free only marks the node; it leaves the tree, and lowers the count, when the frame
    // runs.
    harness.frames(1);
    EXPECT_EQ(laser_sound().get_count(), 1);

    // This stop stands in for the second beam, which is still in the tree. Its own stop at
    // teardown then meets a count of zero.
    laser_sound().stop_laser();
    EXPECT_EQ(laser_sound().get_count(), 0);
    EXPECT_FALSE(hum().is_playing());
}

TEST(LaserSoundTrees, ATreeTornDownWhileBeamsFireLeavesTheNextOneSilentAndAtZero) {
    AudioServer server;
    {
        test::TreeHarness first;
        first.add(make_node<Beam>());
        first.add(make_node<Beam>());
        EXPECT_EQ(laser_sound().get_count(), 2);
    }
    EXPECT_EQ(laser_sound().get_count(), 0);
    laser_sound().stop_laser();  // an emitter that outlived its tree's hum
    EXPECT_EQ(laser_sound().get_count(), 0);
    test::TreeHarness second;
    // Nothing here attaches the hum explicitly, yet its player must end up in the second tree and
    // not refer to the destroyed one.
    laser_sound().play_laser();
    EXPECT_EQ(laser_sound().get_count(), 1);
    EXPECT_TRUE(laser_sound().player()->is_playing());
    EXPECT_EQ(laser_sound().player()->get_tree(), &second.tree());
}

}  // namespace
}  // namespace qv
