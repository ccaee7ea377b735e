#include "engine/render/render_device.hpp"

#include <algorithm>
#include <vector>

namespace qv {
namespace {

uint64_t next_serial = 0;

// Never destroyed: atlases kept in statics ask it about devices while the program ends.
std::vector<RenderDevice*>& live_devices() {
    static auto* devices = new std::vector<RenderDevice*>();
    return *devices;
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
