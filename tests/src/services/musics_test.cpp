/*
 * Drives the music service against a headless audio device and a scene tree that the tests advance
 * by steps and frames, and checks which track plays, how loud it is and which theme is set. The
 * fixture attaches the services to the tree; a test then asks for a theme or a stop, steps the
 * harness so that the fades move, and reads the player back. Playback position is moved
 * separately, by mixing seconds on the device. Most tests make their tracks first so that the
 * timings hold, while a few leave them unmade to follow the wait for a render. The volume tests at
 * the end work without the fixture.
 */
#include "services/musics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include "battlefield/room_music.hpp"
#include "engine/audio/audio_player.hpp"
#include "engine/audio/audio_server.hpp"
#include "engine/audio/headless_audio.hpp"
#include "services/game.hpp"
#include "services/services.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

class MusicsTest : public ::testing::Test {
protected:
    void SetUp() override { services.attach(harness.tree()); }

    Musics& music() { return services.musics(); }
    AudioPlayer& player() { return *music().player(); }
    double volume() { return player().get_volume_db(); }
    bool plays(MusicTrack track) {
        // A playing player alone would not tell which track it holds, so the stream is also
        // compared with the one the bank returns. Asking the bank for a track that is not ready
        // makes it, so a call here can change what later steps find.
        return player().is_playing() && player().get_stream() == music().bank().get(track);
    }
    // Tracks made beforehand, so that changes follow the fades to the frame.
    void made(std::initializer_list<MusicTrack> tracks) {
        // The returned stream is not needed; the call is made because it leaves the track ready.
        // Without it a theme change waits for the render, and the step lengths used in the tests
        // no longer match the fades.
        for (MusicTrack track : tracks) music().bank().get(track);
    }
    double bus_db() {
        return server.get_bus_volume_db(server.get_bus_index("Musics"));
    }

    // Members are built from top to bottom and destroyed in reverse. The device holds on to this
    // server and so comes after it, the services take the folder's path, and the harness with its
    // tree goes away first.
    AudioServer server;
    HeadlessAudio device{server};
    test::TempDir folder;
    Services services{folder.path()};
    test::TreeHarness harness;
};

TEST_F(MusicsTest, EveryShortcutFadesItsThemeInToItsTrackVolume) {
    for (MusicTrack track : ALL_MUSIC_TRACKS) made({track});
    struct Case {
        void (Musics::*shortcut)();
        MusicTheme theme;
        // A theme with several tracks may start any of them, so the test accepts each track in
        // this list instead of expecting a fixed one.
        std::vector<MusicTrack> tracks;
    };
    const Case cases[] = {
        {&Musics::play_main_menu_music, MusicTheme::main_menu, {MusicTrack::title}},
        {&Musics::play_dungeon_music, MusicTheme::dungeon,
         {MusicTrack::dungeon_1, MusicTrack::dungeon_2, MusicTrack::dungeon_3}},
        {&Musics::play_boss_music, MusicTheme::boss, {MusicTrack::boss_1, MusicTrack::boss_2}},
        {&Musics::play_final_boss_music, MusicTheme::final_boss, {MusicTrack::final_boss}},
        {&Musics::play_sad_music, MusicTheme::sad, {MusicTrack::ending}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.theme));
        (music().*c.shortcut)();
        harness.step(0.6);  // the previous theme's fade-out
        EXPECT_EQ(music().get_theme(), c.theme);
        MusicTrack track = music().get_track();
        EXPECT_NE(std::find(c.tracks.begin(), c.tracks.end(), track), c.tracks.end());
        EXPECT_TRUE(plays(track));
        harness.step(0.6);
        // The fade must land exactly on the track's own volume, not merely come near it, hence the
        // tiny tolerance. By now 1.2 s have passed since the shortcut, enough for a fade-out and a
        // fade-in.
        EXPECT_NEAR(volume(), Musics::target_volume_db(track), 1e-9);
    }
}

TEST_F(MusicsTest, TheSameThemeAgainGoesOnWithoutAFade) {
    made({MusicTrack::dungeon_1, MusicTrack::dungeon_2, MusicTrack::dungeon_3});
    music().play_dungeon_music();
    harness.step(1.0);
    MusicTrack track = music().get_track();
    // Moves the playback position off zero, so that a restart of the track would show as a smaller
    // position below.
    device.mix_seconds(0.5);
    double position = player().get_playback_position();
    music().play_dungeon_music();
    harness.frames(1);
    // The dungeon theme has three tracks, so asking again must not pick another one either.
    EXPECT_EQ(music().get_track(), track);
    EXPECT_NEAR(volume(), Musics::target_volume_db(track), 1e-9);
    EXPECT_GE(player().get_playback_position(), position);
}

TEST_F(MusicsTest, AChangeFadesOutToQuietThenStartsTheNewTrackAndFadesIn) {
    made({MusicTrack::final_boss, MusicTrack::ending});
    music().play_final_boss_music();
    harness.step(1.0);
    music().play_sad_music();
    harness.step(0.25);
    EXPECT_TRUE(plays(MusicTrack::final_boss));
    // The margins of 1 dB on both sides place the volume inside the fade: it has left the track's
    // level but has not reached the quiet end, and the old track is still the one heard.
    EXPECT_LT(volume(), Musics::target_volume_db(MusicTrack::final_boss) - 1.0);
    EXPECT_GT(volume(), Musics::QUIET_DB + 1.0);
    // 0.25 s plus 0.3 s makes 0.55 s since the request. The fade-out is over by then and the new
    // track has only just begun to rise, so it must still be well below its target.
    harness.step(0.3);
    EXPECT_TRUE(plays(MusicTrack::ending));
    EXPECT_LT(volume(), Musics::target_volume_db(MusicTrack::ending) - 1.0);
    harness.step(0.5);
    EXPECT_NEAR(volume(), Musics::target_volume_db(MusicTrack::ending), 1e-9);
}

TEST_F(MusicsTest, ASecondChangeDuringTheFadeOutEndsOnTheNewestTheme) {
    made({MusicTrack::final_boss, MusicTrack::ending, MusicTrack::title});
    music().play_final_boss_music();
    harness.step(1.0);
    music().play_sad_music();
    // Still inside the fade-out, so the sad theme has not started when the next request replaces
    // it. Its track must never be what the fade-out ends on.
    harness.step(0.2);
    music().play_main_menu_music();
    harness.step(1.5);
    EXPECT_EQ(music().get_theme(), MusicTheme::main_menu);
    EXPECT_TRUE(plays(MusicTrack::title));
    EXPECT_NEAR(volume(), Musics::target_volume_db(MusicTrack::title), 1e-9);
}

TEST_F(MusicsTest, AFadeOutStopThatEndsAfterANewThemeStartedLeavesItPlaying) {
    made({MusicTrack::final_boss, MusicTrack::title});
    music().play_final_boss_music();
    harness.step(1.0);
    music().stop_with_fade_out();
    // The theme is cleared in the call itself, although the track goes on sounding while it fades.
    // That is what lets the same theme be asked for again later and count as a change.
    EXPECT_EQ(music().get_theme(), MusicTheme::none);
    // The stop has 0.6 s left to run here. If its end still took effect, it would silence the
    // title track 0.6 s into the next step.
    harness.step(0.4);
    music().play_main_menu_music();
    harness.step(2.0);  // well past the end of the one-second stop
    EXPECT_TRUE(plays(MusicTrack::title));
    EXPECT_NEAR(volume(), Musics::target_volume_db(MusicTrack::title), 1e-9);
}

TEST_F(MusicsTest, AFinishedFadeOutStopsAndTheSameThemeThenStartsAgainFromQuiet) {
    made({MusicTrack::final_boss});
    music().play_final_boss_music();
    harness.step(1.0);
    music().stop_with_fade_out();
    harness.step(0.5);
    EXPECT_TRUE(player().is_playing());
    // Halfway through the one-second stop the track is faint but still playing; the player is
    // stopped at the end of the fade. The next step brings the total to 1.1 s.
    EXPECT_LT(volume(), -25.0);
    harness.step(0.6);
    EXPECT_FALSE(player().is_playing());
    music().play_final_boss_music();
    // No step lies between the request and this check: with nothing playing there is no fade-out
    // to wait for, so the track starts within the call, at the quiet level.
    EXPECT_TRUE(plays(MusicTrack::final_boss));
    EXPECT_NEAR(volume(), Musics::QUIET_DB, 1e-9);
    harness.step(0.6);
    EXPECT_NEAR(volume(), Musics::target_volume_db(MusicTrack::final_boss), 1e-9);
}

TEST_F(MusicsTest, FadesRunWhileTheWorldIsPaused) {
    made({MusicTrack::ending});
    PauseHold pause = harness.tree().hold_pause();
    music().play_sad_music();
    // Both the fade-in here and the fade-out stop below are stepped while the pause is held, so
    // neither may depend on the world's own time.
    harness.step(0.6);
    EXPECT_NEAR(volume(), Musics::target_volume_db(MusicTrack::ending), 1e-9);
    music().stop_with_fade_out();
    harness.step(1.1);
    EXPECT_FALSE(player().is_playing());
}

TEST_F(MusicsTest, PitchScaleAppliesToThePlayerAndTheNextTrack) {
    made({MusicTrack::ending, MusicTrack::title});
    music().play_sad_music();
    music().set_pitch_scale(0.5);
    EXPECT_DOUBLE_EQ(player().get_pitch_scale(), 0.5);
    device.mix_seconds(1.0);
    // One second mixed at a scale of 0.5 moves the track on by half a second.
    EXPECT_NEAR(player().get_playback_position(), 0.5, 0.03);
    music().play_main_menu_music();
    harness.step(0.6);
    EXPECT_TRUE(plays(MusicTrack::title));
    // The scale belongs to the player and not to the track, so it must outlast the change of
    // stream.
    EXPECT_DOUBLE_EQ(player().get_pitch_scale(), 0.5);
    music().set_pitch_scale(1.0);
    EXPECT_DOUBLE_EQ(player().get_pitch_scale(), 1.0);
}

TEST_F(MusicsTest, RoomsAskTheMusicServiceWhenNoHookIsSet) {
    made({MusicTrack::boss_1, MusicTrack::boss_2, MusicTrack::final_boss, MusicTrack::dungeon_1, MusicTrack::dungeon_2,
          MusicTrack::dungeon_3});
    // The hook is set through a free function and so lives outside the fixture. Clearing it keeps
    // this test independent of a hook set elsewhere and sends the room requests to the music
    // service.
    set_room_music_hook({});
    play_room_music(RoomMusic::boss);
    EXPECT_EQ(music().get_theme(), MusicTheme::boss);
    harness.step(0.6);
    play_room_music(RoomMusic::final_boss);
    harness.step(0.6);
    EXPECT_TRUE(plays(MusicTrack::final_boss));
    play_room_music(RoomMusic::dungeon);
    EXPECT_EQ(music().get_theme(), MusicTheme::dungeon);
    harness.step(1.0);
    play_room_music(RoomMusic::fade_out);
    harness.step(1.1);
    EXPECT_FALSE(player().is_playing());
}

// Frames until the track waited for has started; it must take more than one.
int frames_until_started(test::TreeHarness& harness, Musics& music) {
    int frames = 0;
    while (music.get_waited_track()) {
        harness.frames(1);
        // The cap keeps a track that never gets ready from hanging the test. In that case 5001 is
        // returned and the track is still waited for.
        if (++frames > 5000) break;
    }
    return frames;
}

TEST_F(MusicsTest, ATrackNotMadeYetIsRenderedOverFramesThenFadesIn) {
    music().play_boss_music();
    EXPECT_EQ(music().get_theme(), MusicTheme::boss);
    // An assertion that ends the test, because the next line dereferences the optional.
    ASSERT_TRUE(music().get_waited_track());
    const MusicTrack track = *music().get_waited_track();
    EXPECT_FALSE(player().is_playing());
    harness.frames(1);
    EXPECT_FALSE(music().bank().is_ready(track));
    // More than ten further frames shows that the render is spread out instead of stalling one
    // frame.
    EXPECT_GT(frames_until_started(harness, music()), 10);
    EXPECT_EQ(music().get_track(), track);
    EXPECT_TRUE(player().is_playing());
    EXPECT_EQ(player().get_stream(), music().bank().get(track));
    EXPECT_LT(volume(), Musics::QUIET_DB + 2.0);
    harness.step(0.55);
    EXPECT_NEAR(volume(), Musics::target_volume_db(track), 1e-9);

    // The same theme while it plays, or after: nothing starts again.
    music().play_boss_music();
    EXPECT_FALSE(music().get_waited_track());
}

TEST_F(MusicsTest, WhileATrackIsWaitedForTheNewestThemeWinsAndAStopCancelsIt) {
    music().play_boss_music();
    harness.frames(3);
    music().play_final_boss_music();
    // The boss track was already being made for three frames, yet the newer request takes its
    // place at once.
    EXPECT_EQ(music().get_waited_track(), MusicTrack::final_boss);
    frames_until_started(harness, music());
    EXPECT_TRUE(plays(MusicTrack::final_boss));

    // Faded out to a track still being made, then stopped: it never starts.
    music().play_sad_music();
    // Long enough to finish the fade-out of the final boss track. The next track is not ready, so
    // the service is left waiting for it.
    harness.step(0.55);
    EXPECT_EQ(music().get_waited_track(), MusicTrack::ending);
    music().stop_with_fade_out();
    EXPECT_EQ(music().get_theme(), MusicTheme::none);
    EXPECT_FALSE(music().get_waited_track());
    harness.step(1.5);
    EXPECT_FALSE(player().is_playing());
    // Kept last because asking the bank for this track makes it, which would spoil the wait tested
    // above.
    EXPECT_TRUE(player().get_stream() != music().bank().get(MusicTrack::ending));
}

TEST_F(MusicsTest, AfterTheFirstThemeEveryTrackIsMadeAheadWithoutBeingAsked) {
    // Nothing is queued or rendered until a first theme is asked for; the five idle frames below
    // confirm it.
    EXPECT_FALSE(music().bank().has_queued());
    harness.frames(5);
    for (MusicTrack track : ALL_MUSIC_TRACKS) EXPECT_FALSE(music().bank().is_ready(track));
    music().play_main_menu_music();
    int frames = 0;
    // The frame cap ends the loop if the queue never empties, and the readiness checks after it
    // then fail.
    while (music().bank().has_queued() && frames < 20000) {
        harness.frames(1);
        ++frames;
    }
    for (MusicTrack track : ALL_MUSIC_TRACKS) EXPECT_TRUE(music().bank().is_ready(track)) << static_cast<int>(track);
    EXPECT_TRUE(plays(MusicTrack::title));
    // The dungeon's turn comes without waiting.
    music().play_dungeon_music();
    harness.step(0.55);
    EXPECT_FALSE(music().get_waited_track());
    EXPECT_EQ(music().get_theme(), MusicTheme::dungeon);
}

TEST(MusicsVolume, ABusFollowsTwentyLogTenOfTheVolumeAndZeroMutes) {
    struct Case {
        double volume;
        double db;
    };
    AudioServer server;
    const int bus = server.get_bus_index("Musics");
    for (Case c : {Case{1.0, 0.0}, Case{0.5, -6.0206}, Case{0.1, -20.0}, Case{0.05, -26.0206}}) {
        // Expected levels are 20 * log10(volume): for 0.5 that is 20 * -0.30103 = -6.0206, and for
        // 0.05 it is 20 * -1.30103 = -26.0206.
        SCOPED_TRACE(c.volume);
        Musics::apply_bus_volume("Musics", c.volume);
        EXPECT_NEAR(server.get_bus_volume_db(bus), c.db, 1e-3);
        EXPECT_FALSE(server.is_bus_mute(bus));
    }
    // Zero has no finite logarithm, so the bus is muted as well as set to silence. A later volume
    // above zero must lift the mute again.
    Musics::apply_bus_volume("Musics", 0.0);
    EXPECT_TRUE(server.is_bus_mute(bus));
    EXPECT_LE(server.get_bus_volume_db(bus), AudioServer::SILENCE_DB);
    Musics::apply_bus_volume("Musics", 0.1);
    EXPECT_FALSE(server.is_bus_mute(bus));
}

TEST(MusicsVolume, TheSavedVolumeSetsTheBusWhenPlacedWithoutDoubling) {
    for (double saved : {1.0, 0.5, 0.0}) {
        SCOPED_TRACE(saved);
        AudioServer server;
        HeadlessAudio device{server};
        test::TempDir folder;
        Services services{folder.path()};
        // Set before the services are attached, since attaching is what puts the saved volume on
        // the bus.
        services.game().state.musics_volume = saved;
        test::TreeHarness harness;
        services.attach(harness.tree());
        services.musics().bank().get(MusicTrack::title);
        const int bus = server.get_bus_index("Musics");
        // Were the volume applied twice, a saved 0.5 would give about -12.04 dB here instead of
        // -6.02 dB.
        EXPECT_NEAR(server.get_bus_volume_db(bus), Musics::volume_db(saved), 1e-9);
        services.musics().play_main_menu_music();
        harness.step(0.6);
        device.mix_seconds(0.5);
        if (saved == 0.0) {
            EXPECT_EQ(device.bus_peak("Musics"), 0.0f);
        } else {
            EXPECT_GT(device.bus_peak("Musics"), 0.0f);
        }
    }
    EXPECT_NEAR(Musics::volume_db(1.0), 0.0, 1e-12);
}

TEST(MusicsVolume, StepsStayOnWholeTenthsAndReachBothEnds) {
    struct Case {
        double volume;
        int tenths;
        double expected;
    };
    // The odd rows pin the order of work. 2.5 less one tenth gives 0.9, so the input is limited to
    // 1.0 before the step; limiting afterwards would give 1.0. A step of 0 still rounds 0.34 to
    // 0.3, and a NaN counts as 0, so one tenth more gives 0.1.
    const Case cases[] = {
        {0.3, 1, 0.4},   {0.7, 3, 1.0},  {0.9, 1, 1.0},   {1.0, 1, 1.0},
        {0.1, -1, 0.0},  {0.0, -1, 0.0}, {0.34, 0, 0.3},  {0.2, -5, 0.0},
        {2.5, -1, 0.9},  {std::numeric_limits<double>::quiet_NaN(), 1, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.volume << " + " << c.tenths);
        EXPECT_EQ(Musics::step_volume(c.volume, c.tenths), c.expected);
    }
    double volume = 0.0;
    // Adding 0.1 ten times in doubles ends at 0.9999999999999999. The steps must instead land on
    // exactly 1.0, or full volume would fall just short of 0 dB.
    for (int i = 0; i < 10; ++i) volume = Musics::step_volume(volume, 1);
    EXPECT_EQ(volume, 1.0);
    EXPECT_EQ(Musics::volume_db(volume), 0.0);
}

}  // namespace
}  // namespace qv
