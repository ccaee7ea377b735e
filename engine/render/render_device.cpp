#include "engine/render/render_device.hpp"

#include <algorithm>
#include <vector>

namespace qv {
namespace {

uint64_t next_serial = 0;

std::vector<RenderDevice*>& live_devices() {
    static std::vector<RenderDevice*> devices;
    return devices;
}

}  // namespace

RenderDevice::RenderDevice() : serial_(++next_serial) { live_devices().push_back(this); }

RenderDevice::~RenderDevice() { std::erase(live_devices(), this); }

RenderDevice* RenderDevice::find(uint64_t serial) {
    for (RenderDevice* device : live_devices()) {
        if (device->serial_ == serial) return device;
    }
    return nullptr;
}

}  // namespace qv
