#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "content/music/song.hpp"
#include "content/sounds/synth_voice.hpp"

namespace qv {

// A song being rendered into a looping stereo buffer a slice at a time, so a theme can be made
// across frames instead of stalling one. Any slicing gives the same samples as one go.
class ThemeRender {
public:
    // Work is counted in units of about the same time: a voice sample costs 4 to 11 of them by
    // its wave and filter; mixing, clearing and levelling a sample count a fraction of one, and
    // memory touched for the first time costs more than memory cleared again.
    static constexpr size_t MIX_FRAMES_PER_UNIT = 2;
    static constexpr size_t FIRST_ZERO_SAMPLES_PER_UNIT = 2;
    static constexpr size_t CLEAR_FRAMES_PER_UNIT = 16;
    static constexpr size_t LEVEL_SAMPLES_PER_UNIT = 4;

    explicit ThemeRender(Song song, int sample_rate = 48000);

    // Does at most about `budget` units of work (always some while any is left); returns the
    // units it did.
    size_t advance(size_t budget);
    bool is_done() const { return stage_ == Stage::done; }
    int sample_rate() const { return sample_rate_; }
    // Interleaved stereo, exactly the song's length, once finished.
    std::vector<float> take_samples();

private:
    enum class Stage { zero_stereo, clear, voices, mix, measure, scale, done };

    // Sets up the voice of the next (note, layer) of the current part; false when none is left.
    bool next_voice();
    static size_t voice_cost(const SynthLayer& layer);
    size_t voice_frames(const SongPart& part, const SongNote& note, const SynthLayer& layer) const;

    Song song_;
    int sample_rate_;
    double seconds_per_beat_;
    size_t frames_;
    std::vector<float> stereo_;
    std::vector<float> mono_;
    std::vector<float> chunk_;
    Stage stage_ = Stage::zero_stereo;
    size_t part_ = 0;
    size_t note_ = 0;   // the next note to start
    size_t layer_ = 0;  // the next layer of that note
    std::optional<SynthVoice> voice_;
    size_t voice_at_ = 0;  // where the voice's next sample goes, before wrapping
    float voice_gain_ = 1.0f;
    size_t voice_cost_ = 1;  // units per sample
    size_t cursor_ = 0;  // progress of clearing, mixing and levelling
    float loudest_ = 0.0f;
    float scale_ = 1.0f;
};

}  // namespace qv
