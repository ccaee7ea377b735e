/*
 * Drives the server in place of a device, one explicit mix at a time, and keeps the samples and
 * bus peaks of the last mix for the queries.
 */
#include "engine/audio/headless_audio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_server.hpp"

namespace qv {

HeadlessAudio::HeadlessAudio(AudioServer& server) : server_(server) { server_.set_has_output(true); }

// Calls into the server, which must therefore outlive this object.
HeadlessAudio::~HeadlessAudio() { server_.set_has_output(false); }

const std::vector<float>& HeadlessAudio::mix_frames(int frames) {
    // Sends waiting commands first, so they are heard in this mix.
    server_.update(0.0);
    // Reading a peak also resets it; this discards what earlier mixes left behind.
    for (int bus = 0; bus < AudioMixer::BUS_COUNT; ++bus) server_.take_bus_peak(bus);
    output_.assign(static_cast<size_t>(frames > 0 ? frames : 0) * 2, 0.0f);
    if (frames > 0) server_.mix(output_.data(), frames);
    for (int bus = 0; bus < AudioMixer::BUS_COUNT; ++bus) peaks_[bus] = server_.take_bus_peak(bus);
    server_.update(0.0);
    return output_;
}

const std::vector<float>& HeadlessAudio::mix_seconds(double seconds) {
    // Rounds, since a product just below a whole number would lose a frame if cut.
    return mix_frames(static_cast<int>(std::lround(seconds * AudioServer::MIX_RATE)));
}

float HeadlessAudio::output_peak() const {
    float peak = 0.0f;
    for (float sample : output_) peak = std::max(peak, std::fabs(sample));
    return peak;
}

float HeadlessAudio::bus_peak(int bus) const {
    return bus >= 0 && bus < AudioMixer::BUS_COUNT ? peaks_[bus] : 0.0f;
}

// An unknown name becomes index -1, which yields 0.
float HeadlessAudio::bus_peak(std::string_view bus) const { return bus_peak(server_.get_bus_index(bus)); }

}  // namespace qv
