/*
 * Turns queued commands and playing voices into interleaved stereo. A call to mix first applies
 * the waiting commands, then renders in blocks: voices are added into the buffer of their bus, the
 * buses into bus 0, and bus 0 goes to the output. Voices, buses and buffers are plain data that
 * belong to the mixing thread; what the game thread may read goes out through atomics. A
 * generation number ties commands and reports to one use of a voice slot.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qv {

AudioMixer::AudioMixer() {
    for (auto& peak : peaks_) peak.store(0.0f, std::memory_order_relaxed);
}

void AudioMixer::mix(float* out, int frames) {
    AudioCommand command;
    uint64_t last_serial = 0;
    // The queue is emptied before any sound is made, so a command takes effect at the start of a
    // call and not partway through it.
    while (commands_.pop(command)) {
        apply(command);
        last_serial = command.serial;
    }
    // Zero means that no numbered command came. The release store comes after the commands were
    // applied, so a reader that acquires this serial also sees the reports they wrote.
    if (last_serial != 0) consumed_serial_.store(last_serial, std::memory_order_release);

    while (frames > 0) {
        // The bus buffers hold 256 frames, so longer requests are cut up: 600 frames become 256,
        // 256 and 88.
        int block = std::min(frames, BLOCK_FRAMES);
        mix_block(out, block);
        out += static_cast<size_t>(block) * 2;
        frames -= block;
    }

    int active = 0;
    for (int slot = 0; slot < MAX_VOICES; ++slot) {
        // A voice that has ended is passed over; mix_block stored its last position when it
        // retired it.
        if (!voices_[slot].active) continue;
        ++active;
        reports_[slot].position.store(voices_[slot].position, std::memory_order_relaxed);
    }
    active_voices_.store(active, std::memory_order_relaxed);
}

void AudioMixer::apply(const AudioCommand& command) {
    using Type = AudioCommand::Type;
    if (command.type == Type::set_bus_volume || command.type == Type::set_bus_mute) {
        if (command.bus < 0 || command.bus >= BUS_COUNT) return;
        Bus& bus = buses_[command.bus];
        if (command.type == Type::set_bus_volume) bus.gain = command.gain;
        else bus.mute = command.flag;
        return;
    }
    if (command.slot >= MAX_VOICES) return;
    Voice& voice = voices_[command.slot];
    VoiceReport& report = reports_[command.slot];
    if (command.type == Type::play) {
        voice.samples = command.samples;
        voice.frames = command.frames;
        voice.channels = command.channels;
        voice.generation = command.generation;
        // A play on an unknown bus is heard on bus 0, whereas a volume or mute for an unknown bus
        // is dropped above.
        voice.bus = command.bus >= 0 && command.bus < BUS_COUNT ? command.bus : 0;
        voice.loop = command.flag;
        voice.paused = command.paused;
        voice.gain = command.gain;
        voice.step = command.step;
        voice.position = command.position;
        // No samples, no frames or a start at or past the end leaves the voice silent: 100 frames
        // started at 100 never play. Such a voice is reported finished below at once, so the game
        // does not wait for an end that would not come.
        voice.active = voice.samples != nullptr && voice.frames > 0 && command.position < command.frames;
        report.position.store(command.position, std::memory_order_relaxed);
        // Stored after the position and with release, so whoever acquires the new generation does
        // not read the position of the sound before it.
        report.started_generation.store(command.generation, std::memory_order_release);
        if (!voice.active) report.finished_generation.store(command.generation, std::memory_order_release);
        return;
    }
    // Commands for a voice that has since been replaced are stale.
    if (voice.generation != command.generation) return;
    switch (command.type) {
        case Type::stop:
            voice.active = false;
            report.finished_generation.store(voice.generation, std::memory_order_release);
            break;
        case Type::set_volume: voice.gain = command.gain; break;
        // The position is kept, so the pitch changes from the next frame on without a jump in the
        // sound.
        case Type::set_pitch: voice.step = command.step; break;
        case Type::set_paused: voice.paused = command.flag; break;
        default: break;
    }
}

void AudioMixer::mix_block(float* out, int frames) {
    const size_t samples = static_cast<size_t>(frames) * 2;
    // Voices and buses add into these buffers, so the part this block uses must start from
    // silence.
    for (auto& buffer : bus_buffers_) std::memset(buffer.data(), 0, samples * sizeof(float));

    for (int slot = 0; slot < MAX_VOICES; ++slot) {
        Voice& voice = voices_[slot];
        // A paused voice keeps its position and stays active, so it still counts among the active
        // voices.
        if (!voice.active || voice.paused) continue;
        if (!render_voice(voice, bus_buffers_[voice.bus].data(), frames)) {
            voice.active = false;
            reports_[slot].position.store(voice.position, std::memory_order_relaxed);
            // Release: the game may let go of the samples once it sees this.
            reports_[slot].finished_generation.store(voice.generation, std::memory_order_release);
        }
    }

    float* master = bus_buffers_[0].data();
    // The other buses are added to bus 0 before its own gain is applied below, so that gain and
    // mute act on everything.
    for (int b = 1; b < BUS_COUNT; ++b) {
        const float gain = buses_[b].mute ? 0.0f : buses_[b].gain;
        float* buffer = bus_buffers_[b].data();
        float peak = 0.0f;
        for (size_t i = 0; i < samples; ++i) {
            float value = buffer[i] * gain;
            peak = std::max(peak, std::fabs(value));
            master[i] += value;
        }
        raise_peak(b, peak);
    }
    const float master_gain = buses_[0].mute ? 0.0f : buses_[0].gain;
    float peak = 0.0f;
    for (size_t i = 0; i < samples; ++i) {
        float value = master[i] * master_gain;
        // Measured before the clamp, so a peak can exceed 1: a sample of 1.5 gives a peak of 1.5
        // and an output of 1.
        peak = std::max(peak, std::fabs(value));
        out[i] = std::clamp(value, -1.0f, 1.0f);
    }
    raise_peak(0, peak);
}

bool AudioMixer::render_voice(Voice& voice, float* bus, int frames) {
    const float* data = voice.samples;
    const uint32_t count = voice.frames;
    const double end = static_cast<double>(count);
    const double step = voice.step;
    const float gain = voice.gain;
    double position = voice.position;
    // Past the end a loop reads its start again, a one-shot reads silence.
    auto next_index = [&](uint32_t index) -> int64_t {
        // For 100 frames, index 99 is followed by 0 in a loop and by -1 otherwise, which the
        // callers read as silence.
        uint32_t next = index + 1;
        if (next < count) return next;
        return voice.loop ? 0 : -1;
    };

    for (int i = 0; i < frames; ++i) {
        uint32_t index = static_cast<uint32_t>(position);
        if (index >= count) index = count - 1;
        const float frac = static_cast<float>(position - index);
        const int64_t next = next_index(index);
        if (voice.channels == 1) {
            float a = data[index];
            float b = next >= 0 ? data[next] : 0.0f;
            // Blends two neighbouring frames by the fraction of the position. At 10.25, with 0.4
            // in frame 10 and 0.8 in frame 11, the value is 0.5 before the gain.
            float value = (a + (b - a) * frac) * gain;
            bus[2 * i] += value;
            bus[2 * i + 1] += value;
        } else {
            const float* frame = data + static_cast<size_t>(index) * 2;
            float left_b = next >= 0 ? data[static_cast<size_t>(next) * 2] : 0.0f;
            float right_b = next >= 0 ? data[static_cast<size_t>(next) * 2 + 1] : 0.0f;
            bus[2 * i] += (frame[0] + (left_b - frame[0]) * frac) * gain;
            bus[2 * i + 1] += (frame[1] + (right_b - frame[1]) * frac) * gain;
        }
        position += step;
        if (position >= end) {
            if (!voice.loop) {
                // The rest of the block is left as the other voices made it; false tells mix_block
                // to retire this voice.
                voice.position = end;
                return false;
            }
            // The remainder keeps the fraction, so the loop stays in time, and copes with a step
            // longer than the sound: with 4 frames, 3.5 + 6 = 9.5 wraps to 1.5.
            position = std::fmod(position, end);
        }
    }
    voice.position = position;
    return true;
}

void AudioMixer::raise_peak(int bus, float value) {
    float seen = peaks_[bus].load(std::memory_order_relaxed);
    // A failed exchange reloads the stored value and the test runs again. If take_peak sets it to
    // zero in between, this block's peak is still written and counts for the next take.
    while (value > seen && !peaks_[bus].compare_exchange_weak(seen, value, std::memory_order_relaxed)) {
    }
}

}  // namespace qv
