#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/vec2.hpp"

namespace qv {

class Node;

// A timeline of keyed values set on nodes: sprite frames, positions, colours, shader
// parameters... Each track finds its node by path from the player's root.
class Animation {
public:
    template <typename T>
    struct Key {
        double time;
        T value;
    };

    explicit Animation(double length = 1.0, bool loop = false) : length_(length), loop_(loop) {}

    double get_length() const { return length_; }
    void set_length(double length) { length_ = length > 0.0 ? length : 0.0; }
    bool is_looping() const { return loop_; }
    void set_loop(bool loop) { loop_ = loop; }

    // Values between keys are blended (numbers, vectors, colours) unless `discrete`; integers,
    // flags and texts always hold until the next key.
    template <typename T, typename Setter>
    void add_track(std::string path, Setter setter, std::vector<Key<T>> keys, bool discrete = false) {
        tracks_.push_back(Track{std::move(path), [setter = std::move(setter), keys = std::move(keys), discrete](
                                                     Node& node, double time) {
                                    if (keys.empty()) return;
                                    setter(node, sample(keys, time, discrete));
                                }});
    }
    // Frames of a sprite sheet, one every `frame_duration` seconds from 0.
    void add_frame_track(std::string path, const std::vector<int>& frames, double frame_duration);

    // Sets every track to its value at `time`.
    void apply(Node& root, double time) const;
    size_t track_count() const { return tracks_.size(); }

private:
    struct Track {
        std::string path;
        std::function<void(Node&, double)> apply;
    };

    static double blend(double a, double b, double t) { return a + (b - a) * t; }
    static float blend(float a, float b, double t) { return static_cast<float>(a + (b - a) * t); }
    static Vec2 blend(Vec2 a, Vec2 b, double t) { return a.lerp(b, t); }
    static Color blend(const Color& a, const Color& b, double t) { return a.lerp(b, t); }
    template <typename T>
    static T blend(const T& a, const T&, double) {
        return a;
    }

    template <typename T>
    static T sample(const std::vector<Key<T>>& keys, double time, bool discrete) {
        if (time <= keys.front().time) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (time < keys[i].time) {
                const Key<T>& a = keys[i - 1];
                const Key<T>& b = keys[i];
                if (discrete) return a.value;
                double span = b.time - a.time;
                return blend(a.value, b.value, span > 0.0 ? (time - a.time) / span : 1.0);
            }
        }
        return keys.back().value;
    }

    std::vector<Track> tracks_;
    double length_;
    bool loop_;
};

}  // namespace qv
