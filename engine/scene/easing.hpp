#pragma once

namespace qv {

enum class Trans { linear, sine, quad, cubic, quart, quint, expo, circ, back, elastic, bounce };
enum class Ease { in, out, in_out, out_in };

// Eases t in [0, 1] to a progress (which may overshoot for back and elastic).
double ease(double t, Trans trans, Ease ease);

}  // namespace qv
