/*
 * Checks which stream, volume, pitch, bus and player each sound function ends up using. A table of
 * rules holds the expected result of each call, and one test runs them all with known random
 * draws. The other tests cover pitches given by the caller, players outside the tree, overlapping
 * voices, and the bus volume and pause behaviour after attach(). Where it matters that something
 * can be heard, the headless device mixes a short stretch and the peak of the "Sounds" bus is
 * read.
 */
#include "services/sounds.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/audio/audio_player.hpp"
#include "engine/audio/audio_server.hpp"
#include "engine/audio/headless_audio.hpp"
#include "engine/core/rng.hpp"
#include "engine/scene/process_mode.hpp"
#include "services/musics.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

class SoundsTest : public ::testing::Test {
protected:
    // The tree owns the player, and the returned pointer is valid until the player is freed or
    // removed.
    AudioPlayer* add_player(int polyphony = 1) {
        auto player = make_node<AudioPlayer>("Emitter");
        player->set_max_polyphony(polyphony);
        return harness.add(std::move(player));
    }
    bool holds(AudioPlayer& player, SoundRole role) { return player.get_stream() == sounds().stream(role); }

    // The device is built on the server, so the server has to be declared first and outlive it.
    AudioServer server;
    HeadlessAudio device{server};
    test::TreeHarness harness;
};

// One expected outcome. `call` takes a player even for functions that ignore it, so that a single
// loop can run the whole table.
struct Rule {
    const char* name;
    std::function<void(AudioPlayer&)> call;  // the caller's player, or ignored
    SoundRole role;
    // True when the sound belongs on the player passed in, false when it belongs on the service's
    // own player. The other one must stay silent.
    bool callers_player;
    double volume_db;  // with the caller's offset of 3 dB where it takes one
    // The expected pitch is base + spread * draw. For the bubble, 0.7 and 0.5, a draw of 0.9 gives
    // 1.15. A spread of 0 means a fixed pitch.
    double pitch_base;
    double pitch_spread;  // times the fresh draw
};

// Not zero, so that a function ignoring its offset is caught: the explosion is expected at -19 dB
// with it and at -22 dB on its own.
constexpr double OFFSET = 3.0;

const Rule RULES[] = {
    {"basic projectile", [](AudioPlayer& p) { sounds().play_basic_projectile(p, OFFSET); }, SoundRole::shot, true,
     -27.0, 0.4, 1.0},
    {"arrow projectile", [](AudioPlayer& p) { sounds().play_arrow_projectile(p, OFFSET); }, SoundRole::arrow_shot,
     true, -21.0, 0.4, 1.0},
    {"wave projectile", [](AudioPlayer& p) { sounds().play_wave_projectile(p, OFFSET); }, SoundRole::shot, true,
     -27.0, 0.4, 1.0},
    {"bubble", [](AudioPlayer& p) { sounds().play_bubble(p, OFFSET); }, SoundRole::bubble, true, -2.0, 0.7, 0.5},
    {"electricity", [](AudioPlayer& p) { sounds().play_electricity(p, OFFSET); }, SoundRole::electricity, true, -7.0,
     0.7, 0.5},
    {"rubber duck", [](AudioPlayer& p) { sounds().play_rubber_duck(p, OFFSET); }, SoundRole::rubber_duck, true,
     -27.0, 0.8, 1.0 / 3.0},
    {"coin", [](AudioPlayer& p) { sounds().play_coin(p, OFFSET); }, SoundRole::coin, true, -17.0, 0.9, 1.0 / 3.0},
    {"explosion", [](AudioPlayer& p) { sounds().play_explosion(p, OFFSET); }, SoundRole::explosion, true, -19.0, 0.4,
     1.0},
    {"duck", [](AudioPlayer& p) { sounds().play_duck(p); }, SoundRole::duck, true, -28.0, 0.7, 1.0 / 7.0},
    {"explosion on its own", [](AudioPlayer&) { sounds().play_explosion(); }, SoundRole::explosion, false, -22.0, 0.4,
     1.0},
    {"door open", [](AudioPlayer&) { sounds().play_door_open(); }, SoundRole::door, false, -20.0, 1.0, 0.0},
    {"raven", [](AudioPlayer&) { sounds().play_raven(); }, SoundRole::raven, false, -18.0, 1.0, 0.0},
    {"interaction", [](AudioPlayer&) { sounds().play_interaction(); }, SoundRole::interaction, false, -22.0, 1.0, 0.0},
    {"error", [](AudioPlayer&) { sounds().play_error(); }, SoundRole::error, false, -22.0, 0.7, 0.0},
    {"drop", [](AudioPlayer&) { sounds().play_drop(); }, SoundRole::drop, false, -22.0, 1.0, 0.0},
    {"death", [](AudioPlayer&) { sounds().play_death(); }, SoundRole::death, false, -25.0, 1.0, 0.0},
    {"hurt", [](AudioPlayer&) { sounds().play_hurt(); }, SoundRole::hurt, false, -22.0, 1.0, 0.0},
    {"revive", [](AudioPlayer&) { sounds().play_revive(); }, SoundRole::revive, false, -15.0, 1.0, 0.0},
    {"dash", [](AudioPlayer&) { sounds().play_dash(); }, SoundRole::dash, false, -8.0, 1.0, 1.0 / 3.3},
    {"spin", [](AudioPlayer&) { sounds().play_spin(); }, SoundRole::spin, false, -13.0, 1.0, 0.5},
    {"jar break", [](AudioPlayer&) { sounds().play_jar_break(); }, SoundRole::jar_break, false, -18.0, 0.4, 1.0 / 3.0},
    {"crate break", [](AudioPlayer&) { sounds().play_crate_break(); }, SoundRole::crate_break, false, -23.0, 0.7, 0.5},
    {"chicken", [](AudioPlayer&) { sounds().play_chicken(); }, SoundRole::chicken, false, -15.0, 1.0, 1.0 / 6.0},
    {"paper", [](AudioPlayer&) { sounds().play_paper(); }, SoundRole::paper, false, -8.0, 1.0, 0.0},
    {"divine", [](AudioPlayer&) { sounds().play_divine(); }, SoundRole::divine, false, -12.0, 1.0, 0.0},
    {"slash", [](AudioPlayer&) { sounds().play_slash(); }, SoundRole::slash, false, -23.0, 0.8, 1.0 / 3.0},
};

TEST_F(SoundsTest, EveryFunctionPlaysItsRoleAtItsVolumeAndPitchOnTheRightPlayer) {
    // Two generator states: a draw near 0 and one near 1 tell base and spread apart.
    uint64_t states[2] = {0, 0};
    // One draw could not separate the two numbers: at 0.5, base 0.7 with spread 0.5 and base 0.75
    // with spread 0.4 both give 0.95. The search takes the first state drawing below 0.1, then
    // goes on to one drawing above 0.9.
    for (uint64_t state = 1, found = 0; found < 2; ++state) {
        double r = Rng(state).randf();
        if ((found == 0 && r < 0.1) || (found == 1 && r > 0.9)) states[found++] = state;
    }
    for (const Rule& rule : RULES) {
        for (uint64_t state : states) {
            SCOPED_TRACE(::testing::Message() << rule.name << ", draw " << Rng(state).randf());
            AudioPlayer* caller = add_player();
            AudioPlayer* own = sounds().own_player();
            ASSERT_TRUE(own);
            // The own player is shared by all rules and may still be playing the last one, which
            // would break the silence check below.
            own->stop();
            // Seeded right before the call, so the pitch drawn inside it equals the first draw of
            // a fresh Rng(state), which the expected value is computed from.
            global_rng().set_state(state);
            rule.call(*caller);
            AudioPlayer& played = rule.callers_player ? *caller : *own;
            AudioPlayer& silent = rule.callers_player ? *own : *caller;
            EXPECT_TRUE(played.is_playing());
            EXPECT_FALSE(silent.is_playing());
            EXPECT_TRUE(holds(played, rule.role));
            EXPECT_EQ(played.get_bus(), "Sounds");
            EXPECT_DOUBLE_EQ(played.get_volume_db(), rule.volume_db);
            EXPECT_NEAR(played.get_pitch_scale(), rule.pitch_base + rule.pitch_spread * Rng(state).randf(), 1e-12);
            // Freeing is deferred, so a frame is run to let it happen before the next player is
            // added.
            caller->queue_free();
            harness.frames(1);
        }
    }
}

TEST_F(SoundsTest, ACallerMayGiveThePitchAndTheWaveSoundsAsTheBasicShot) {
    AudioPlayer* player = add_player();
    // The given pitch replaces the random one. The volume is the arrow's -24 dB plus the offset of
    // -2.
    sounds().play_arrow_projectile(*player, -2.0, 1.25);
    EXPECT_DOUBLE_EQ(player->get_pitch_scale(), 1.25);
    EXPECT_DOUBLE_EQ(player->get_volume_db(), -26.0);
    sounds().play_wave_projectile(*player, 0.0, 0.9);
    EXPECT_TRUE(holds(*player, SoundRole::shot));
    EXPECT_DOUBLE_EQ(player->get_pitch_scale(), 0.9);
}

TEST_F(SoundsTest, APlayerOutsideTheSceneStaysSilent) {
    // Never added to a tree: the call must not even set a stream.
    auto loose = make_node<AudioPlayer>("Loose");
    sounds().play_coin(*loose, 0.0);
    EXPECT_FALSE(loose->get_stream());
    EXPECT_FALSE(loose->is_playing());

    AudioPlayer* removed = add_player();
    sounds().play_bubble(*removed, 0.0);
    // `taken` now owns the removed player and keeps it alive for the calls below. The bubble
    // stream it had before removal must stay, which shows that the explosion call changed nothing.
    std::unique_ptr<Node> taken = harness.root().remove_child(removed);
    sounds().play_explosion(*removed, 0.0);
    EXPECT_TRUE(holds(*removed, SoundRole::bubble));
    EXPECT_FALSE(removed->is_playing());
    device.mix_seconds(0.1);
    EXPECT_EQ(device.bus_peak("Sounds"), 0.0f);
}

TEST_F(SoundsTest, TheSameSoundOverlapsAndAnotherSoundCutsTheOldOnes) {
    // Room for four voices, so the drop to one below comes from the change of stream and not from
    // the polyphony limit.
    AudioPlayer* emitter = add_player(4);
    sounds().play_coin(*emitter, 0.0);
    sounds().play_coin(*emitter, 0.0);
    EXPECT_EQ(emitter->get_voice_count(), 2);
    sounds().play_explosion(*emitter, 0.0);
    EXPECT_EQ(emitter->get_voice_count(), 1);

    // The service's own player keeps the three newest.
    for (int i = 0; i < 4; ++i) sounds().play_interaction();
    EXPECT_EQ(sounds().own_player()->get_voice_count(), Sounds::OWN_POLYPHONY);
    device.mix_seconds(0.02);
    EXPECT_GT(device.bus_peak("Sounds"), 0.0f);
}

TEST_F(SoundsTest, PlacedTheySetTheirBusFromTheSavedVolumeAndPlayWhilePaused) {
    const int bus = server.get_bus_index("Sounds");
    for (double saved : {1.0, 0.5, 0.05}) {
        // Attaching again replaces the earlier volume, and each non-zero value must leave the bus
        // unmuted.
        sounds().attach(harness.tree(), saved);
        EXPECT_NEAR(server.get_bus_volume_db(bus), Musics::volume_db(saved), 1e-9);
        EXPECT_FALSE(server.is_bus_mute(bus));
    }
    // The last value of the loop, worked by hand: 20 * log10(0.05) = -26.0206 dB.
    EXPECT_NEAR(server.get_bus_volume_db(bus), -26.0206, 1e-3);
    // Zero has no finite value in decibels, so it is expressed by muting the bus.
    sounds().attach(harness.tree(), 0.0);
    EXPECT_TRUE(server.is_bus_mute(bus));

    // Back to full volume after the mute, since the peak is measured below.
    sounds().attach(harness.tree(), 1.0);
    AudioPlayer* own = sounds().own_player();
    EXPECT_EQ(own->get_tree(), &harness.tree());
    EXPECT_EQ(own->get_process_mode(), ProcessMode::always);
    // Must stay in scope until the mix, because the sound has to start and be heard while the
    // world is paused.
    PauseHold pause = harness.tree().hold_pause();
    sounds().play_revive();
    harness.frames(2);
    device.mix_seconds(0.05);
    EXPECT_GT(device.bus_peak("Sounds"), 0.0f);
}

}  // namespace
}  // namespace qv
