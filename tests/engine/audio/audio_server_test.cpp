/*
 * Tests the audio server through what a headless device mixes from it: bus volumes, mute, pitch,
 * looping, voice ids and the order of commands. Calls on the server take effect in the sound when
 * the device mixes, so a test changes something, mixes a known number of frames, then reads peaks
 * or voice state. At 48000 frames per second the frame counts translate directly into time. The
 * last tests do without the device and cover the server's own mixing and which instance is
 * current.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "audio_test_streams.hpp"
#include "engine/audio/audio_server.hpp"
#include "engine/audio/audio_stream.hpp"
#include "engine/audio/headless_audio.hpp"
#include "engine/core/math.hpp"

namespace qv {
namespace {

using test::constant_stream;

class AudioServerTest : public ::testing::Test {
protected:
    // Members are initialized in this order, and both the device and the bus lookups need a server
    // that already exists.
    AudioServer server;
    HeadlessAudio device{server};
    int sounds = server.get_bus_index("Sounds");
    int musics = server.get_bus_index("Musics");
};

TEST_F(AudioServerTest, BusesAreFoundByName) {
    EXPECT_EQ(server.get_bus_count(), 3);
    EXPECT_EQ(server.get_bus_index("Master"), AudioServer::MASTER_BUS);
    EXPECT_GT(musics, 0);
    EXPECT_GT(sounds, 0);
    EXPECT_NE(musics, sounds);
    EXPECT_EQ(server.get_bus_name(sounds), "Sounds");
    // An unknown name gives -1, which is not a usable bus index.
    EXPECT_EQ(server.get_bus_index("Voices"), -1);
}

TEST_F(AudioServerTest, BusVolumeScalesAmplitudeAndFeedsMaster) {
    struct Case {
        const char* bus;
        double db;
        float expected;
    };
    const Case cases[] = {
        {"Sounds", 0.0, 0.5f},
        {"Sounds", -6.0206, 0.25f},  // half the amplitude
        {"Musics", -6.0206, 0.25f},
        {"Musics", 6.0206, 1.0f},
        {"Master", -6.0206, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bus) + " at " + std::to_string(c.db) + " dB");
        // A new server per case keeps one case's bus volume from carrying over into the next.
        AudioServer fresh;
        HeadlessAudio out(fresh);
        int bus = fresh.get_bus_index(c.bus);
        fresh.set_bus_volume_db(bus, c.db);
        // For the Master case the voice goes to Sounds, which shows that Master also scales what
        // other buses feed into it: 0.5 becomes 0.25.
        int voice_bus = bus == AudioServer::MASTER_BUS ? fresh.get_bus_index("Sounds") : bus;
        fresh.play(constant_stream(0.5f, 48000), voice_bus, 0.0, 1.0);
        out.mix_frames(512);
        EXPECT_NEAR(out.bus_peak(bus), c.expected, 1e-3);
        EXPECT_NEAR(out.bus_peak(AudioServer::MASTER_BUS), c.expected, 1e-3);
        EXPECT_NEAR(out.output_peak(), std::min(c.expected, 1.0f), 1e-3);
    }
}

TEST_F(AudioServerTest, VolumeZeroAndMuteAreSilent) {
    server.play(constant_stream(0.8f, 48000, true), sounds, 0.0, 1.0);
    // A linear volume of 0 is minus infinity in decibels, and the checks ask for exact silence,
    // not just a very low level.
    server.set_bus_volume_db(sounds, linear_to_db(0.0));
    device.mix_frames(512);
    EXPECT_EQ(device.bus_peak(sounds), 0.0f);
    EXPECT_EQ(device.output_peak(), 0.0f);

    server.set_bus_volume_db(sounds, 0.0);
    server.set_bus_mute(sounds, true);
    device.mix_frames(512);
    EXPECT_EQ(device.output_peak(), 0.0f);
    EXPECT_TRUE(server.is_bus_mute(sounds));

    server.set_bus_mute(sounds, false);
    device.mix_frames(512);
    // The level returns without a new play, so muting silenced the voice but did not end it.
    EXPECT_NEAR(device.output_peak(), 0.8f, 1e-4);
}

TEST_F(AudioServerTest, PitchChangesHowLongAStreamLasts) {
    // A 0.1 s stream: at pitch 2 it ends after 2400 output frames, at 0.5 after 9600.
    struct Case {
        double pitch;
        int frames_until_end;
    };
    for (const Case& c : {Case{1.0, 4800}, Case{2.0, 2400}, Case{0.5, 9600}, Case{5.0, 960}}) {
        SCOPED_TRACE(c.pitch);
        AudioVoiceId voice = server.play(constant_stream(0.5f, 4800), sounds, 0.0, c.pitch);
        // Stops two frames short of the end, and the next four go two past it. At pitch 5 the 4800
        // source frames last 960, so the voice still plays at 958 and is over at 962.
        device.mix_frames(c.frames_until_end - 2);
        EXPECT_TRUE(server.is_voice_playing(voice));
        device.mix_frames(4);
        EXPECT_FALSE(server.is_voice_playing(voice));
        EXPECT_EQ(server.get_active_voice_count(), 0);
    }
}

TEST_F(AudioServerTest, ResamplingKeepsTheWaveShapeAtTheNewPitch) {
    // 300 Hz sine at pitch 2 is heard at 600 Hz: count sign changes over 0.1 s.
    std::vector<float> sine(48000);
    // The phase of 0.1 starts the wave away from zero, where its sign would be unclear.
    for (size_t i = 0; i < sine.size(); ++i) sine[i] = 0.5f * std::sin(TAU * 300.0 * i / 48000.0 + 0.1);
    auto stream = std::make_shared<const AudioStream>(std::move(sine), 1);
    server.play(stream, sounds, 0.0, 2.0);
    const auto& out = device.mix_frames(4800);
    int crossings = 0;
    // The output interleaves two channels, so steps of two compare neighbouring samples of the
    // same channel.
    for (size_t i = 2; i < out.size(); i += 2) crossings += (out[i] >= 0.0f) != (out[i - 2] >= 0.0f);
    EXPECT_NEAR(crossings, 120, 2);  // 60 periods, two crossings each
    EXPECT_NEAR(device.output_peak(), 0.5f, 0.01f);
}

TEST_F(AudioServerTest, LoopingStreamWrapsAround) {
    AudioVoiceId voice = server.play(constant_stream(0.3f, 1000, true), sounds, 0.0, 1.0);
    device.mix_frames(4500);
    EXPECT_TRUE(server.is_voice_playing(voice));
    // 4500 frames are four full passes of the 1000-frame stream plus 500, and the position counts
    // within the current pass.
    EXPECT_NEAR(server.get_voice_position(voice), 500.0 / 48000.0, 1e-6);
    // Reads the first channel of the last frame mixed, so the sound has not dropped out after the
    // wraps.
    EXPECT_NEAR(device.output()[2 * 4499], 0.3f, 1e-6);
}

TEST_F(AudioServerTest, StreamsDroppedByTheGameStayReadableUntilTheMixerIsDone) {
    AudioVoiceId first;
    {
        auto stream = constant_stream(0.25f, 48000);
        first = server.play(stream, sounds, 0.0, 1.0);
    }
    // The only reference left is the server's; the mix must still read valid samples.
    device.mix_frames(256);
    EXPECT_NEAR(device.output_peak(), 0.25f, 1e-6);
    // The voice goes silent although most of its stream is still unplayed.
    server.stop(first);
    device.mix_frames(256);
    EXPECT_EQ(device.output_peak(), 0.0f);
}

TEST_F(AudioServerTest, CommandsBeyondTheRingAreKeptInOrder) {
    AudioVoiceId voice = server.play(constant_stream(1.0f, 48000, true), sounds, 0.0, 1.0);
    // These levels cycle from -40 to -34 dB, at most about 0.02 in amplitude. The final peak of
    // 0.5 therefore appears only if the command sent last is also applied last.
    for (int i = 0; i < 10000; ++i) server.set_voice_volume_db(voice, -40.0 + (i % 7));
    server.set_voice_volume_db(voice, -6.0206);
    device.mix_frames(64);  // takes what the ring held; the rest follows on the next frames
    device.mix_frames(64);
    device.mix_frames(64);
    device.mix_frames(64);
    EXPECT_NEAR(device.output_peak(), 0.5f, 1e-3);
}

TEST_F(AudioServerTest, StaleIdsTouchNothing) {
    AudioVoiceId old_voice = server.play(constant_stream(0.5f, 100), sounds, 0.0, 1.0);
    // 200 frames outlast the 100-frame stream, so the voice ends and its id becomes stale.
    device.mix_frames(200);
    EXPECT_FALSE(server.is_voice_playing(old_voice));
    // The slot may be reused; the old id must not reach the new voice.
    auto quiet = constant_stream(0.001f, 48000);
    for (int i = 0; i < AudioMixer::MAX_VOICES; ++i) ASSERT_TRUE(server.play(quiet, sounds, 0.0, 1.0).is_valid());
    server.stop(old_voice);
    server.set_voice_volume_db(old_voice, -100.0);
    device.mix_frames(16);
    // Had the old id reached a new voice, the stop would make this count one short.
    EXPECT_EQ(server.get_active_voice_count(), AudioMixer::MAX_VOICES);
    EXPECT_NEAR(device.bus_peak(sounds), 0.001f * AudioMixer::MAX_VOICES, 1e-4);
    // Every voice busy: a further one is refused, not stolen.
    EXPECT_FALSE(server.play(constant_stream(0.5f, 100), sounds, 0.0, 1.0).is_valid());
}

// With no device attached, update does the mixing for the time it is given. The 0.1 s voice
// survives 0.05 s and is over once the total reaches 0.11 s.
TEST(AudioServerWithoutDevice, MixesElapsedTimeItselfSoVoicesEnd) {
    AudioServer server;
    AudioVoiceId voice = server.play(constant_stream(0.5f, 4800), server.get_bus_index("Sounds"), 0.0, 1.0);
    server.update(0.05);
    EXPECT_TRUE(server.is_voice_playing(voice));
    server.update(0.06);
    EXPECT_FALSE(server.is_voice_playing(voice));
}

// Every order in which three instances can go: the current one is always the newest alive.
template <typename T>
void expect_current_is_newest_alive() {
    const int orders[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& order : orders) {
        // Whatever was current beforehand, possibly nothing, must be current again when all three
        // are gone.
        T* before = T::current();
        std::vector<std::unique_ptr<T>> alive;
        for (int i = 0; i < 3; ++i) alive.push_back(std::make_unique<T>());
        EXPECT_EQ(T::current(), alive[2].get());
        for (int step = 0; step < 3; ++step) {
            alive[order[step]].reset();
            T* newest = before;
            // A reset leaves an empty slot, so the vector stays in order of creation and the last
            // filled slot is the newest. For order 2, 0, 1 the expected instance is 1, then still
            // 1, then the earlier one.
            for (const auto& instance : alive) {
                if (instance) newest = instance.get();
            }
            EXPECT_EQ(T::current(), newest) << "order " << order[0] << order[1] << order[2] << ", step " << step;
        }
        EXPECT_EQ(T::current(), before);
    }
}

TEST(AudioServerCurrent, IsTheNewestAliveWhateverOrderServersGoIn) { expect_current_is_newest_alive<AudioServer>(); }

}  // namespace
}  // namespace qv
