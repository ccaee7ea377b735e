#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_voice_id.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

class AudioStream;

// Plays one stream on a bus. Each `play` starts a new voice; beyond `max_polyphony` voices the
// oldest is cut. Voices hold while the node cannot process (the world's pause and the node's
// mode decide) and go on from where they were. A player outside the tree plays nothing.
class AudioPlayer : public Node {
public:
    static constexpr double MIN_PITCH_SCALE = 0.1;
    static constexpr double MAX_PITCH_SCALE = 5.0;

    using Node::Node;

    // At the natural end of the last voice (not after `stop`).
    Signal<> finished;

    // Another stream stops what this player was playing.
    void set_stream(std::shared_ptr<const AudioStream> stream);
    const std::shared_ptr<const AudioStream>& get_stream() const { return stream_; }
    // A bus unknown to the server plays on "Master".
    void set_bus(std::string bus) { bus_ = std::move(bus); }
    const std::string& get_bus() const { return bus_; }
    // Applies to the voices already sounding too.
    void set_volume_db(double db);
    double get_volume_db() const { return volume_db_; }
    void set_pitch_scale(double pitch_scale);
    double get_pitch_scale() const { return pitch_scale_; }
    void set_max_polyphony(int voices);
    int get_max_polyphony() const { return max_polyphony_; }

    void play(double from_seconds = 0.0);
    void stop();
    bool is_playing() const;
    // Seconds into the stream of the newest voice.
    double get_playback_position() const;
    int get_voice_count() const;

    // Once a frame, from the tree's audio system: follows pause and notices ended voices.
    void sync_voices();

protected:
    void enter_tree() override;
    void exit_tree() override;

private:
    void drop_ended_voices();

    std::shared_ptr<const AudioStream> stream_;
    std::string bus_ = "Master";
    std::vector<AudioVoiceId> voices_;  // oldest first
    double volume_db_ = 0.0;
    double pitch_scale_ = 1.0;
    int max_polyphony_ = 1;
    bool held_ = false;
};

}  // namespace qv
