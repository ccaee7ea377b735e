#pragma once

#include <optional>
#include <string_view>

#include "content/music/music_bank.hpp"
#include "content/music/music_track.hpp"
#include "engine/scene/lifetime.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class AudioPlayer;
class Game;
class SceneTree;
class TreeHook;

enum class MusicTheme { none, main_menu, dungeon, boss, final_boss, sad };

// One music theme at a time on the "Musics" bus, changed with a short fade out and in. Runs, fades
// included, while the world is paused. Tracks are rendered ahead a slice a frame from the first
// theme asked for on, the asked theme's first; a track drawn before it is ready is waited for
// at the quiet volume, so no frame stalls on a whole track.
class Musics : public Lifetime {
public:
    static constexpr double CHANGE_FADE_SECONDS = 0.5;
    static constexpr double QUIET_DB = -40.0;
    static constexpr double STOP_FADE_SECONDS = 1.0;
    static constexpr double STOP_DB = -50.0;

    explicit Musics(Game& game);

    // Places the player and sets the bus from the saved volume.
    void attach(SceneTree& tree);

    void play_theme(MusicTheme theme);
    void play_main_menu_music() { play_theme(MusicTheme::main_menu); }
    void play_dungeon_music() { play_theme(MusicTheme::dungeon); }
    void play_boss_music() { play_theme(MusicTheme::boss); }
    void play_final_boss_music() { play_theme(MusicTheme::final_boss); }
    void play_sad_music() { play_theme(MusicTheme::sad); }
    void stop_with_fade_out();

    double get_pitch_scale() const { return pitch_scale_; }
    void set_pitch_scale(double pitch_scale);

    MusicTheme get_theme() const { return theme_; }
    // The track started last.
    MusicTrack get_track() const { return track_; }
    // A track drawn that is still being rendered: it starts once ready.
    std::optional<MusicTrack> get_waited_track() const { return waited_; }
    AudioPlayer* player() { return player_.get(); }
    MusicBank& bank() { return bank_; }

    static double target_volume_db(MusicTrack track);
    // A linear volume from 0 to 1 in decibels; 0 is silence.
    static double volume_db(double volume);
    // Sets a bus from a linear volume, muting it at 0.
    static void apply_bus_volume(std::string_view bus, double volume);
    // A volume moved by whole tenths, staying on the tenths from 0 to 1.
    static double step_volume(double volume, int tenths);

private:
    enum class After { nothing, start_track, stop };
    struct Fade {
        double from_db = 0.0;
        double to_db = 0.0;
        double seconds = 0.0;
        double elapsed = 0.0;
        After after = After::nothing;
        bool running = false;
    };

    void update(double delta);
    void update_fade(double delta);
    void start_fade(double to_db, double seconds, After after);
    void start_current_track();
    void start_track(MusicTrack track);
    // The theme's tracks go first in the render queue, then every track not made yet.
    void render_ahead_for(MusicTheme theme);
    MusicTrack pick_track(MusicTheme theme);

    Game& game_;
    MusicBank bank_;
    WeakRef<AudioPlayer> player_;
    WeakRef<TreeHook> hook_;
    MusicTheme theme_ = MusicTheme::none;
    MusicTrack track_ = MusicTrack::title;
    std::optional<MusicTrack> waited_;
    double pitch_scale_ = 1.0;
    Fade fade_;
};

}  // namespace qv
