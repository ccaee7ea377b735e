#pragma once

#include <vector>

#include "engine/scene/scene_tree.hpp"
#include "engine/scene/tree_system.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Camera2D;

// Which camera of a tree the world is seen through.
class CurrentCamera final : public TreeSystem {
public:
    // The mouse's world position follows the current camera from the moment a camera exists.
    explicit CurrentCamera(SceneTree& tree);

    Camera2D* get();
    void set(Camera2D* camera);
    void entered(Camera2D* camera);
    void exited(Camera2D* camera);

private:
    WeakRef<Camera2D> current_;
    std::vector<WeakRef<Camera2D>> placed_;
};

}  // namespace qv
