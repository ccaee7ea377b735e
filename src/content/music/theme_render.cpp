/*
 * Renders a song as a state machine that can stop after any slice and resume in the next advance()
 * call. The stereo buffer is zeroed first; then each part in turn clears the mono buffer, adds its
 * voices to it and is panned into stereo. After the last part the loudest sample is measured and
 * the whole buffer scaled to the song's peak. cursor_ is shared by most stages, so each has to
 * leave it at 0 for the next. take_samples() runs whatever is left and gives the buffer away.
 */
#include "content/music/theme_render.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "content/music/sequencer.hpp"
#include "engine/core/math.hpp"

namespace qv {
namespace {

// The size of chunk_, and so the most samples a voice renders in one go.
constexpr size_t CHUNK_FRAMES = 2048;
// Far more than any song needs, and small enough that no count below overflows, with a 32-bit
// size_t too (the browser build).
constexpr size_t MAX_BUDGET = std::numeric_limits<size_t>::max() / 64;

// Rounds up, so part of a unit is charged as a whole one: 5 samples at 2 a unit cost 3.
size_t units_for(size_t count, size_t per_unit) { return (count + per_unit - 1) / per_unit; }

}  // namespace

// frames_ is worked out from members declared before it, so their order in the class matters. For
// example, 48 beats at 120 a minute and 48000 Hz give 24 s, or 1,152,000 frames.
ThemeRender::ThemeRender(Song song, int sample_rate)
    : song_(std::move(song)),
      sample_rate_(sample_rate),
      seconds_per_beat_(60.0 / song_.bpm),
      frames_(static_cast<size_t>(std::lround(song_.beats * seconds_per_beat_ * sample_rate))) {
    // No parts: silence, which levelling leaves as it is.
    if (frames_ == 0 || song_.parts.empty()) {
        stereo_.assign(frames_ * 2, 0.0f);
        stage_ = Stage::done;
        return;
    }
    // Megabytes of buffers: reserved here, filled with zeros a slice at a time, so the memory is
    // first touched across frames too.
    stereo_.reserve(frames_ * 2);
    // With the capacity reserved, the later resize() calls never move samples already there.
    mono_.reserve(frames_);
    chunk_.resize(CHUNK_FRAMES);
}

// A half-beat note at 120 a minute with a release of 0.04 s lasts 0.29 s, about 13,920 frames at
// 48000 Hz. next_voice() works out the same seconds for the voice itself, so the two formulas have
// to change together.
size_t ThemeRender::voice_frames(const SongPart& part, const SongNote& note, const SynthLayer& layer) const {
    double seconds = part.instrument.pitched ? note.beats * seconds_per_beat_ + layer.envelope.release : layer.duration;
    return static_cast<size_t>(std::max(0.0, seconds) * sample_rate_);
}

// Ranges from 4 for a plain saw to 11 for a filtered sine with vibrato. It is never 0, which
// advance() needs because it divides by it.
size_t ThemeRender::voice_cost(const SynthLayer& layer) {
    // Measured: a sine costs about twice the other waves, a filter half as much again.
    size_t cost = layer.waveform == Waveform::sine ? 8 : 4;
    if (layer.filter != FilterType::none) cost += 2;
    if (layer.vibrato_semitones != 0.0) cost += 1;
    return cost;
}

// Walks the layers of one note before moving to the next note. layer_ is advanced before
// returning, so the next call resumes one layer further on; an instrument without layers has all
// its notes skipped.
bool ThemeRender::next_voice() {
    const SongPart& part = song_.parts[part_];
    const Instrument& instrument = part.instrument;
    while (note_ < part.notes.size()) {
        if (layer_ >= instrument.layers.size()) {
            layer_ = 0;
            ++note_;
            continue;
        }
        const SongNote& note = part.notes[note_];
        const SynthLayer& layer = instrument.layers[layer_++];
        // A note placed past the end wraps to the start. The modulo relies on frames_ not being 0,
        // which holds because the constructor marks an empty song as done.
        size_t offset = static_cast<size_t>(std::lround(note.beat * seconds_per_beat_ * sample_rate_)) % frames_;
        voice_gain_ = instrument.gain * note.velocity;
        double seconds = layer.duration;
        double frequency_scale = 1.0;
        if (instrument.pitched) {
            seconds = note.beats * seconds_per_beat_ + layer.envelope.release;
            frequency_scale = Sequencer::note_frequency(note.note);
        }
        voice_.emplace(layer, sample_rate_, frequency_scale, seconds, voice_frames(part, note, layer));
        voice_cost_ = voice_cost(layer);
        voice_at_ = offset + static_cast<size_t>(std::max(0.0, layer.start) * sample_rate_);
        return true;
    }
    return false;
}

size_t ThemeRender::advance(size_t budget) {
    // A budget of 0 still does some work, and the upper limit keeps the products of left and the
    // per-unit constants from overflowing.
    const size_t given = std::clamp<size_t>(budget, 1, MAX_BUDGET);
    size_t left = given;
    while (left > 0 && stage_ != Stage::done) {
        switch (stage_) {
            case Stage::zero_stereo: {
                size_t count = std::min(2 * frames_ - stereo_.size(), left * FIRST_ZERO_SAMPLES_PER_UNIT);
                stereo_.resize(stereo_.size() + count, 0.0f);
                left -= std::min(left, units_for(count, FIRST_ZERO_SAMPLES_PER_UNIT));
                if (stereo_.size() == 2 * frames_) stage_ = Stage::clear;
                break;
            }
            case Stage::clear: {
                // The first part grows mono_ to full size, with cursor_ equal to its size all the
                // way; later parts overwrite it. For 1,152,000 frames that costs 576,000 units the
                // first time and 72,000 after that.
                const bool first = mono_.size() < frames_;
                const size_t per_unit = first ? FIRST_ZERO_SAMPLES_PER_UNIT : CLEAR_FRAMES_PER_UNIT;
                size_t count = std::min(frames_ - cursor_, left * per_unit);
                if (first) {
                    mono_.resize(cursor_ + count, 0.0f);
                } else {
                    std::fill(mono_.begin() + cursor_, mono_.begin() + cursor_ + count, 0.0f);
                }
                cursor_ += count;
                left -= std::min(left, units_for(count, per_unit));
                if (cursor_ == frames_) {
                    cursor_ = 0;
                    note_ = layer_ = 0;
                    stage_ = Stage::voices;
                }
                break;
            }
            case Stage::voices: {
                // A voice may last over several slices, so a new one is set up only when none is
                // under way.
                if (!voice_ && !next_voice()) {
                    stage_ = Stage::mix;
                    break;
                }
                // At least one sample, so that any budget moves on.
                size_t count = voice_->render(chunk_.data(), std::clamp<size_t>(left / voice_cost_, 1, CHUNK_FRAMES));
                for (size_t i = 0; i < count; ++i) {
                    size_t at = voice_at_ + i;
                    // What rings past the end is added at the start of the loop. voice_at_ itself
                    // is not wrapped, so this also holds for a voice longer than the whole song.
                    if (at >= frames_) at %= frames_;
                    mono_[at] += chunk_[i] * voice_gain_;
                }
                voice_at_ += count;
                // With 100 units left and a cost of 8, 12 samples are rendered and 96 units
                // charged; the next round renders one sample for the last 4. Taking the minimum
                // keeps left from wrapping below 0, and an empty voice is charged as one sample.
                left -= std::min(left, std::max<size_t>(count, 1) * voice_cost_);
                if (voice_->remaining() == 0) voice_.reset();
                break;
            }
            case Stage::mix: {
                // Equal-power panning.
                double angle = (std::clamp(song_.parts[part_].instrument.pan, -1.0f, 1.0f) + 1.0) * PI / 4.0;
                // Pan 0 gives both sides a factor of 1, and pan -1 gives 1.414 on the left and 0
                // on the right; the squares always add up to 2.
                float to_left = static_cast<float>(std::cos(angle) * std::sqrt(2.0));
                float to_right = static_cast<float>(std::sin(angle) * std::sqrt(2.0));
                size_t end = std::min(frames_, cursor_ + left * MIX_FRAMES_PER_UNIT);
                for (size_t i = cursor_; i < end; ++i) {
                    stereo_[2 * i] += mono_[i] * to_left;
                    stereo_[2 * i + 1] += mono_[i] * to_right;
                }
                left -= std::min(left, units_for(end - cursor_, MIX_FRAMES_PER_UNIT));
                cursor_ = end;
                if (cursor_ == frames_) {
                    cursor_ = 0;
                    // The mono buffer is cleared again for each part because each has its own pan.
                    stage_ = ++part_ < song_.parts.size() ? Stage::clear : Stage::measure;
                }
                break;
            }
            case Stage::measure: {
                size_t end = std::min(stereo_.size(), cursor_ + left * LEVEL_SAMPLES_PER_UNIT);
                for (size_t i = cursor_; i < end; ++i) loudest_ = std::max(loudest_, std::fabs(stereo_[i]));
                left -= std::min(left, units_for(end - cursor_, LEVEL_SAMPLES_PER_UNIT));
                cursor_ = end;
                if (cursor_ == stereo_.size()) {
                    cursor_ = 0;
                    // Silence stays silence.
                    if (loudest_ <= 0.0f) {
                        stage_ = Stage::done;
                    } else {
                        // One factor for both channels keeps the balance. A loudest sample of 1.6
                        // with a peak of 0.8 gives 0.5, and one of 0.4 gives 2, so quiet songs are
                        // raised too.
                        scale_ = static_cast<float>(song_.peak / loudest_);
                        stage_ = Stage::scale;
                    }
                }
                break;
            }
            case Stage::scale: {
                size_t end = std::min(stereo_.size(), cursor_ + left * LEVEL_SAMPLES_PER_UNIT);
                for (size_t i = cursor_; i < end; ++i) stereo_[i] *= scale_;
                left -= std::min(left, units_for(end - cursor_, LEVEL_SAMPLES_PER_UNIT));
                cursor_ = end;
                if (cursor_ == stereo_.size()) stage_ = Stage::done;
                break;
            }
            case Stage::done: break;
        }
    }
    if (stage_ == Stage::done) {
        mono_ = {};
        chunk_ = {};
    }
    return given - left;
}

// Finishes any remaining work before it returns. The buffer is moved out, so this is to be called
// once per render.
std::vector<float> ThemeRender::take_samples() {
    while (!is_done()) advance(MAX_BUDGET);
    return std::move(stereo_);
}

}  // namespace qv
