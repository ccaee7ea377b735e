/*
 * Hands out mixer slots to voices and turns each change into a numbered command for the mixer. A
 * voice id pairs a slot with a generation, so calls with an id from an earlier use of the slot are
 * ignored. Commands go out in serial order, waiting in pending_ while the ring is full. A replaced
 * or stopped stream moves to retired_ with the serial of the command that ended its use, and is
 * released once the mixer has consumed that serial. update must run regularly to send what waits
 * and drop finished streams.
 */
#include "engine/audio/audio_server.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_stream.hpp"

namespace qv {
namespace {

// The position in this table is the bus number used throughout, so "Master" must stay first to
// match MASTER_BUS.
constexpr std::string_view BUS_NAMES[AudioMixer::BUS_COUNT] = {"Master", "Musics", "Sounds"};
constexpr double MIN_PITCH = 0.1;
constexpr double MAX_PITCH = 5.0;

// Servers alive, oldest first: whichever order they go in, the newest alive is the current one.
std::vector<AudioServer*>& live_servers() {
    static std::vector<AudioServer*> servers;
    return servers;
}

}  // namespace

AudioServer::AudioServer() { live_servers().push_back(this); }

AudioServer::~AudioServer() { std::erase(live_servers(), this); }

AudioServer* AudioServer::current() { return live_servers().empty() ? nullptr : live_servers().back(); }

float AudioServer::db_to_gain(double db) {
    if (!(db > SILENCE_DB)) return 0.0f;  // also NaN
    // 0 dB gives 1, -20 dB gives 0.1 and +20 dB gives 10; there is no upper limit here.
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

int AudioServer::get_bus_index(std::string_view name) const {
    for (int bus = 0; bus < AudioMixer::BUS_COUNT; ++bus) {
        if (BUS_NAMES[bus] == name) return bus;
    }
    return -1;
}

std::string_view AudioServer::get_bus_name(int bus) const {
    return bus >= 0 && bus < AudioMixer::BUS_COUNT ? BUS_NAMES[bus] : std::string_view{};
}

void AudioServer::set_bus_volume_db(int bus, double db) {
    if (bus < 0 || bus >= AudioMixer::BUS_COUNT) return;
    // The decibel value is kept on this side, so the getter never has to ask the mixer, which
    // receives only the linear gain.
    buses_[bus].volume_db = db;
    AudioCommand command;
    command.type = AudioCommand::Type::set_bus_volume;
    command.bus = static_cast<int8_t>(bus);
    command.gain = db_to_gain(db);
    send(command);
}

double AudioServer::get_bus_volume_db(int bus) const {
    return bus >= 0 && bus < AudioMixer::BUS_COUNT ? buses_[bus].volume_db : 0.0;
}

void AudioServer::set_bus_mute(int bus, bool mute) {
    if (bus < 0 || bus >= AudioMixer::BUS_COUNT) return;
    buses_[bus].mute = mute;
    AudioCommand command;
    command.type = AudioCommand::Type::set_bus_mute;
    command.bus = static_cast<int8_t>(bus);
    command.flag = mute;
    send(command);
}

bool AudioServer::is_bus_mute(int bus) const {
    return bus >= 0 && bus < AudioMixer::BUS_COUNT && buses_[bus].mute;
}

float AudioServer::take_bus_peak(int bus) {
    return bus >= 0 && bus < AudioMixer::BUS_COUNT ? mixer_.take_peak(bus) : 0.0f;
}

AudioVoiceId AudioServer::play(std::shared_ptr<const AudioStream> stream, int bus, double volume_db,
                               double pitch_scale, double from_seconds, bool paused) {
    if (!stream || stream->frame_count() == 0) return {};
    release_retired();
    // A slot is free once the game let go of it or the mixer reported its end.
    int found = -1;
    // The search starts after the slot handed out last and wraps around, so a slot that was just
    // given out is tried last.
    for (int i = 0; i < AudioMixer::MAX_VOICES; ++i) {
        int slot = (next_slot_ + i) % AudioMixer::MAX_VOICES;
        const Slot& candidate = slots_[slot];
        if (!candidate.in_use || mixer_.report(slot).finished_generation.load(std::memory_order_acquire) ==
                                     candidate.generation) {
            found = slot;
            break;
        }
    }
    // Every slot is busy: nothing has been sent or changed yet, and the caller gets an invalid id.
    if (found < 0) return {};
    next_slot_ = (found + 1) % AudioMixer::MAX_VOICES;

    Slot& slot = slots_[found];
    AudioCommand command;
    command.type = AudioCommand::Type::play;
    command.slot = static_cast<uint16_t>(found);
    command.generation = slot.generation + 1;
    // Generation 0 marks a slot that has not played yet, so the count wraps from 0xFFFFFFFF to 1.
    if (command.generation == 0) command.generation = 1;
    // A raw pointer: the reference stored in the slot below, and later in retired_, keeps the
    // samples alive while the mixer may read them.
    command.samples = stream->data();
    command.frames = static_cast<uint32_t>(stream->frame_count());
    command.channels = static_cast<uint8_t>(stream->channels());
    command.flag = stream->is_looping();
    command.paused = paused;
    command.bus = static_cast<int8_t>(bus >= 0 && bus < AudioMixer::BUS_COUNT ? bus : MASTER_BUS);
    command.gain = db_to_gain(volume_db);
    // Source frames to advance per output frame: a stream at half of MIX_RATE played at pitch 2
    // gives a step of 1.
    command.step = std::clamp(pitch_scale, MIN_PITCH, MAX_PITCH) * stream->sample_rate() / MIX_RATE;
    // In source frames, unaffected by pitch: 1.5 seconds of a 48000 Hz stream is frame 72000.
    // Negative starts become 0.
    command.position = std::max(0.0, from_seconds) * stream->sample_rate();
    uint64_t serial = send(command);

    // The slot's previous stream is tied to this play command, since the mixer may read it until
    // it takes the new one. This has to come before slot.stream is overwritten.
    retire(slot, serial);
    slot.stream = std::move(stream);
    slot.generation = command.generation;
    slot.in_use = true;
    return AudioVoiceId{command.slot, command.generation};
}

void AudioServer::stop(AudioVoiceId voice) {
    if (!owns(voice)) return;
    AudioCommand command;
    command.type = AudioCommand::Type::stop;
    command.slot = voice.slot;
    command.generation = voice.generation;
    Slot& slot = slots_[voice.slot];
    retire(slot, send(command));
    // The id is dead from here on and the slot can be reused at once, because a later play command
    // cannot overtake this stop.
    slot.in_use = false;
}

void AudioServer::set_voice_volume_db(AudioVoiceId voice, double db) {
    if (!owns(voice)) return;
    AudioCommand command;
    command.type = AudioCommand::Type::set_volume;
    command.slot = voice.slot;
    command.generation = voice.generation;
    command.gain = db_to_gain(db);
    send(command);
}

void AudioServer::set_voice_pitch_scale(AudioVoiceId voice, double pitch_scale) {
    if (!owns(voice)) return;
    const Slot& slot = slots_[voice.slot];
    AudioCommand command;
    command.type = AudioCommand::Type::set_pitch;
    command.slot = voice.slot;
    command.generation = voice.generation;
    // owns has checked that the stream is not null. The step needs the stream's rate, just as in
    // play.
    command.step = std::clamp(pitch_scale, MIN_PITCH, MAX_PITCH) * slot.stream->sample_rate() / MIX_RATE;
    send(command);
}

void AudioServer::set_voice_paused(AudioVoiceId voice, bool paused) {
    if (!owns(voice)) return;
    AudioCommand command;
    command.type = AudioCommand::Type::set_paused;
    command.slot = voice.slot;
    command.generation = voice.generation;
    command.flag = paused;
    send(command);
}

// A voice counts as playing as soon as play returns, even while its command still waits, because
// only a matching finished generation ends it.
bool AudioServer::is_voice_playing(AudioVoiceId voice) const {
    return owns(voice) &&
           mixer_.report(voice.slot).finished_generation.load(std::memory_order_acquire) != voice.generation;
}

double AudioServer::get_voice_position(AudioVoiceId voice) const {
    if (!owns(voice)) return 0.0;
    const Slot& slot = slots_[voice.slot];
    const auto& report = mixer_.report(voice.slot);
    // Until the mixer takes the play command the report still speaks of the slot's last voice.
    if (report.started_generation.load(std::memory_order_acquire) != voice.generation) return 0.0;
    // The mixer's position is in source frames: 24000 at 48000 Hz is 0.5 seconds.
    return report.position.load(std::memory_order_relaxed) / slot.stream->sample_rate();
}

void AudioServer::update(double delta) {
    flush_pending();
    if (!has_output_ && delta > 0.0) {
        unmixed_frames_ += delta * MIX_RATE;
        int frames = static_cast<int>(unmixed_frames_);
        // Carries the fraction over so that no time is lost: 800.4 frames due mixes 800 and leaves
        // 0.4 for the next call.
        unmixed_frames_ -= frames;
        if (frames > 0) {
            scratch_.resize(static_cast<size_t>(frames) * 2);
            // The samples are thrown away; mixing serves to consume commands and move voices
            // towards their end.
            mix(scratch_.data(), frames);
        }
    }
    for (int i = 0; i < AudioMixer::MAX_VOICES; ++i) {
        Slot& slot = slots_[i];
        if (slot.in_use && slot.stream &&
            mixer_.report(i).finished_generation.load(std::memory_order_acquire) == slot.generation) {
            // The mixer has reported the end, so the stream can go without passing through
            // retired_. in_use stays true, but owns now fails on the null stream and play sees the
            // slot as free.
            slot.stream.reset();
        }
    }
    release_retired();
}

uint64_t AudioServer::send(AudioCommand command) {
    // Numbered before it may be queued, so serials rise in the order the mixer receives them.
    command.serial = ++serial_;
    flush_pending();
    // Order matters, so nothing overtakes what already waits.
    if (!pending_.empty() || !mixer_.send(command)) pending_.push_back(command);
    return command.serial;
}

void AudioServer::flush_pending() {
    while (!pending_.empty() && mixer_.send(pending_.front())) pending_.pop_front();
}

void AudioServer::release_retired() {
    if (retired_.empty()) return;
    uint64_t consumed = mixer_.consumed_serial();
    // With serial 7 consumed, entries 5 and 7 are released and 8 stays.
    retired_.erase(std::remove_if(retired_.begin(), retired_.end(),
                                  [consumed](const Retired& retired) { return retired.serial <= consumed; }),
                   retired_.end());
}

// Guards every call that takes a voice id: after stop, after reuse of the slot or once update has
// dropped the stream, the id no longer matches and the call has no effect.
bool AudioServer::owns(AudioVoiceId voice) const {
    if (!voice.is_valid() || voice.slot >= AudioMixer::MAX_VOICES) return false;
    const Slot& slot = slots_[voice.slot];
    return slot.in_use && slot.generation == voice.generation && slot.stream != nullptr;
}

void AudioServer::retire(Slot& slot, uint64_t serial) {
    // A slot that has no stream, being new or already cleared by update, adds no entry.
    if (slot.stream) retired_.push_back(Retired{serial, std::move(slot.stream)});
    slot.stream.reset();
}

}  // namespace qv
