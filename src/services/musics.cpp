/*
 * Changes music through a fade driven by a frame hook: the old track fades down, a track is drawn
 * for the theme, and it starts at once or as soon as it is rendered, then fades up. The wanted
 * theme, the waited track and the single fade are the shared state that requests set and update()
 * carries forward. Without the nodes placed by attach(), a request only records its theme and
 * queues tracks. The static helpers convert and step linear volumes.
 */
#include "services/musics.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/audio/audio_player.hpp"
#include "engine/audio/audio_server.hpp"
#include "engine/core/rng.hpp"
#include "engine/scene/process_mode.hpp"
#include "engine/scene/scene_tree.hpp"
#include "services/game.hpp"
#include "utils/tree_hook.hpp"

namespace qv {

Musics::Musics(Game& game) : game_(game) {}

void Musics::attach(SceneTree& tree) {
    // Each node is made only while its weak reference is empty, so a repeated call adds no second
    // one, and a call after the nodes are gone places new ones.
    if (!player_) {
        auto player = make_node<AudioPlayer>("Musics");
        player->set_bus("Musics");
        player->set_process_mode(ProcessMode::always);
        // A pitch set before the player existed was kept in pitch_scale_ and takes effect here.
        player->set_pitch_scale(pitch_scale_);
        player_ = tree.root().add_child(std::move(player));
    }
    if (!hook_) {
        auto hook = make_node<TreeHook>("MusicsFades", *this);
        hook->set_process_mode(ProcessMode::always);
        hook->on_process = [this](double delta) { update(delta); };
        hook_ = tree.root().add_child(std::move(hook));
    }
    apply_bus_volume("Musics", game_.state.musics_volume);
}

void Musics::play_theme(MusicTheme theme) {
    // Asking again for the current theme neither restarts its track nor draws another.
    if (theme == theme_) return;
    theme_ = theme;
    render_ahead_for(theme);
    AudioPlayer* player = player_.get();
    if (!player) return;
    // Already faded out and waiting for a track: the newest theme's track is drawn instead.
    if (waited_ || !player->is_playing()) {
        start_current_track();
        return;
    }
    // A change already fading out picks the newest theme when its fade ends. A fade-out stop is
    // replaced, so it never stops the theme that follows it.
    if (fade_.running && fade_.after == After::start_track) return;
    start_fade(QUIET_DB, CHANGE_FADE_SECONDS, After::start_track);
}

void Musics::stop_with_fade_out() {
    // A track still waited for never starts.
    if (waited_) {
        waited_.reset();
        // The theme is cleared too, or play_theme would ignore a later request for it as
        // unchanged.
        theme_ = MusicTheme::none;
    }
    AudioPlayer* player = player_.get();
    // An older track may still be playing at the quiet volume while another was waited for, so the
    // stop goes on to fade that one out.
    if (!player || !player->is_playing()) return;
    theme_ = MusicTheme::none;
    start_fade(STOP_DB, STOP_FADE_SECONDS, After::stop);
}

void Musics::set_pitch_scale(double pitch_scale) {
    pitch_scale_ = std::clamp(pitch_scale, AudioPlayer::MIN_PITCH_SCALE, AudioPlayer::MAX_PITCH_SCALE);
    if (AudioPlayer* player = player_.get()) player->set_pitch_scale(pitch_scale_);
}

void Musics::start_fade(double to_db, double seconds, After after) {
    AudioPlayer* player = player_.get();
    // Starting from the present volume avoids a jump when one fade replaces another: a stop asked
    // for at -30 dB runs from there to -50 dB.
    fade_ = Fade{player ? player->get_volume_db() : to_db, to_db, seconds, 0.0, after, true};
}

void Musics::start_current_track() {
    AudioPlayer* player = player_.get();
    if (!player) return;
    waited_.reset();
    // Reached when play_theme was given none: the change ends in silence, with no track drawn.
    if (theme_ == MusicTheme::none) {
        fade_.running = false;
        player->stop();
        return;
    }
    MusicTrack track = pick_track(theme_);
    // Set before the readiness test, because the old track is not stopped while the new one is
    // waited for and must stay quiet.
    player->set_volume_db(QUIET_DB);
    if (!bank_.is_ready(track)) {
        fade_.running = false;
        waited_ = track;
        bank_.render_first(track);
        return;
    }
    start_track(track);
}

void Musics::start_track(MusicTrack track) {
    AudioPlayer* player = player_.get();
    if (!player) return;
    track_ = track;
    player->set_volume_db(QUIET_DB);
    player->set_stream(bank_.get(track_));
    player->play();
    start_fade(target_volume_db(track_), CHANGE_FADE_SECONDS, After::nothing);
}

void Musics::render_ahead_for(MusicTheme theme) {
    static constexpr MusicTrack DUNGEON[] = {MusicTrack::dungeon_1, MusicTrack::dungeon_2, MusicTrack::dungeon_3};
    static constexpr MusicTrack BOSS[] = {MusicTrack::boss_1, MusicTrack::boss_2};
    auto first = [this](auto& tracks) {
        // Walked backwards, so the list's first track is the last to ask for first place: boss_2,
        // then boss_1. The index is tested before it is decremented, which ends the loop without
        // wrapping the unsigned value.
        for (size_t i = std::size(tracks); i-- > 0;) bank_.render_first(tracks[i]);
    };
    switch (theme) {
        case MusicTheme::main_menu: bank_.render_first(MusicTrack::title); break;
        case MusicTheme::dungeon: first(DUNGEON); break;
        case MusicTheme::boss: first(BOSS); break;
        case MusicTheme::final_boss: bank_.render_first(MusicTrack::final_boss); break;
        case MusicTheme::sad: bank_.render_first(MusicTrack::ending); break;
        case MusicTheme::none: return;
    }
    for (MusicTrack track : ALL_MUSIC_TRACKS) bank_.render_later(track);
}

void Musics::update(double delta) {
    // The fade goes first because its end may draw a track that has to be waited for. The
    // rendering below then already uses the urgent budget, and a track it completes starts in this
    // same frame.
    update_fade(delta);
    if (bank_.has_queued()) {
        bank_.render_ahead(waited_ ? MusicBank::URGENT_UNITS_PER_FRAME : MusicBank::AHEAD_UNITS_PER_FRAME);
    }
    if (waited_ && bank_.is_ready(*waited_)) {
        // Copied out before the reset, which leaves the optional without a value to read.
        MusicTrack track = *waited_;
        waited_.reset();
        start_track(track);
    }
}

void Musics::update_fade(double delta) {
    if (!fade_.running) return;
    AudioPlayer* player = player_.get();
    if (!player) {
        fade_.running = false;
        return;
    }
    fade_.elapsed += delta;
    // Capped at 1 so a long frame lands exactly on the target. From -20 to -40 dB over 0.5 s, 0.25
    // s elapsed gives t = 0.5 and -30 dB. A fade of no length ends on its first update.
    double t = fade_.seconds > 0.0 ? std::min(1.0, fade_.elapsed / fade_.seconds) : 1.0;
    player->set_volume_db(fade_.from_db + (fade_.to_db - fade_.from_db) * t);
    if (t < 1.0) return;
    // Cleared before the follow-up, since start_current_track may begin a new fade that clearing
    // the flag afterwards would cancel.
    fade_.running = false;
    if (fade_.after == After::start_track) {
        start_current_track();
    } else if (fade_.after == After::stop) {
        player->stop();
    }
}

MusicTrack Musics::pick_track(MusicTheme theme) {
    switch (theme) {
        case MusicTheme::main_menu: return MusicTrack::title;
        case MusicTheme::dungeon: {
            static constexpr MusicTrack DUNGEON[] = {MusicTrack::dungeon_1, MusicTrack::dungeon_2,
                                                     MusicTrack::dungeon_3};
            return DUNGEON[std::clamp<int64_t>(global_rng().randi_range(0, 2), 0, 2)];
        }
        case MusicTheme::boss:
            return global_rng().randi_range(0, 1) == 0 ? MusicTrack::boss_1 : MusicTrack::boss_2;
        case MusicTheme::final_boss: return MusicTrack::final_boss;
        case MusicTheme::sad: return MusicTrack::ending;
        case MusicTheme::none: break;
    }
    return track_;
}

double Musics::target_volume_db(MusicTrack track) {
    switch (track) {
        case MusicTrack::title: return -20.0;
        case MusicTrack::dungeon_1: return -18.0;
        case MusicTrack::dungeon_2: return -15.0;
        case MusicTrack::dungeon_3: return -10.0;
        case MusicTrack::boss_1: return -17.0;
        case MusicTrack::boss_2: return -10.0;
        case MusicTrack::final_boss: return -15.0;
        case MusicTrack::ending: return -15.0;
    }
    return -20.0;
}

double Musics::volume_db(double volume) {
    // The negated test also sends NaN to silence. Otherwise 0.5 gives about -6 dB, and anything
    // above 1 counts as 1, so the result never exceeds 0 dB.
    if (!(volume > 0.0)) return AudioServer::SILENCE_DB;
    return std::max(AudioServer::SILENCE_DB, 20.0 * std::log10(std::min(volume, 1.0)));
}

void Musics::apply_bus_volume(std::string_view bus, double volume) {
    AudioServer* server = AudioServer::current();
    if (!server) return;
    int index = server->get_bus_index(bus);
    if (index < 0) return;
    server->set_bus_volume_db(index, volume_db(volume));
    server->set_bus_mute(index, !(volume > 0.0));
}

double Musics::step_volume(double volume, int tenths) {
    // NaN and infinities count as 0, since lround has no usable result for them. Counting in whole
    // tenths keeps errors from piling up: 0.34 moved by 1 rounds to 3, becomes 4 and returns 0.4.
    double bounded = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    long steps = std::lround(bounded * 10.0) + tenths;
    return static_cast<double>(std::clamp(steps, 0L, 10L)) / 10.0;
}

}  // namespace qv
