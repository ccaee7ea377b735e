#pragma once

#include "effects/warning_effect.hpp"

namespace qv {

// A disc and its ring where something lands or appears; it deals no damage.
class CircleWarningEffect final : public WarningEffect {
public:
    static constexpr const char* PATH = "effects/CircleWarningEffect";

    explicit CircleWarningEffect(Enemy* enemy = nullptr, double radius = 65.0);

    double get_radius() const { return _radius; }
    void draw(Canvas& canvas) override;

private:
    double _radius;
};

}  // namespace qv
