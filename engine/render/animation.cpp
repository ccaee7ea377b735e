/*
 * Builds sprite-frame tracks and sets the value of each track on the node its path names.
 */
#include "engine/render/animation.hpp"

#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"

namespace qv {

void Animation::add_frame_track(std::string path, const std::vector<int>& frames, double frame_duration) {
    std::vector<Key<int>> keys;
    keys.reserve(frames.size());
    // Frames {4, 5, 6} at 0.1 s get keys at 0, 0.1 and 0.2; the last one holds from there on.
    for (size_t i = 0; i < frames.size(); ++i) keys.push_back({static_cast<double>(i) * frame_duration, frames[i]});
    add_track<int>(std::move(path), [](Node& node, int frame) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->set_frame(frame);
    }, std::move(keys), true);
}

void Animation::apply(Node& root, double time) const {
    for (const Track& track : tracks_) {
        Node* target = track.path.empty() || track.path == "." ? &root : root.get_node(track.path);
        // A path that finds no node is skipped, and the other tracks still apply.
        if (target) track.apply(*target, time);
    }
}

}  // namespace qv
