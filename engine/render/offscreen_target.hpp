#pragma once

#include <memory>
#include <string>

#include "engine/render/image.hpp"
#include "engine/render/render_device.hpp"

namespace qv {

// A software renderer drawing into memory: screenshots and pixel tests.
class OffscreenTarget {
public:
    virtual ~OffscreenTarget() = default;
    virtual RenderDevice& device() = 0;
    virtual Image read_pixels() = 0;
    virtual bool save_png(const std::string& path) = 0;
};

// Nullptr when the software renderer cannot start.
std::unique_ptr<OffscreenTarget> make_software_target(int width, int height);

}  // namespace qv
