#pragma once

#include <vector>

#include "engine/scene/tree_system.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class AudioPlayer;
class SceneTree;

// The tree's audio system: after each frame update it lets every placed player follow the
// pause and hear its voices end, then gives the server its frame.
class AudioPlayerRegistry final : public TreeSystem {
public:
    explicit AudioPlayerRegistry(SceneTree& /*tree*/) {}

    void add(AudioPlayer* player);
    void remove(AudioPlayer* player);
    void after_process(double delta) override;

private:
    std::vector<WeakRef<AudioPlayer>> players_;
};

}  // namespace qv
