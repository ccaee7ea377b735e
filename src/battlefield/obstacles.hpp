#pragma once

#include <memory>

#include "battlefield/base_obstacle.hpp"

namespace qv {

// The arena's obstacles, by the kind number the room draws (0 jar, 1 barrel, 2 box).
class JarObstacle final : public BaseObstacle {
public:
    JarObstacle();
    void play_destroy_sound() override;

protected:
    void draw_standing(Canvas& canvas) const override;
    void draw_broken(Canvas& canvas) const override;
};

class BarrelObstacle final : public BaseObstacle {
public:
    BarrelObstacle();
    void play_destroy_sound() override;

protected:
    void draw_standing(Canvas& canvas) const override;
    void draw_broken(Canvas& canvas) const override;
};

class BoxObstacle final : public BaseObstacle {
public:
    BoxObstacle();
    void play_destroy_sound() override;

protected:
    void draw_standing(Canvas& canvas) const override;
    void draw_broken(Canvas& canvas) const override;
};

// A new obstacle of the kind (0 to 2); a kind out of range makes a jar.
std::unique_ptr<BaseObstacle> make_obstacle(int kind);

}  // namespace qv
