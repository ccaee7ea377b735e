/*
 * Packs boxes into horizontal shelves of one in-memory image and mirrors that image to a texture
 * on each device that asks for it. allocate() only reserves a place; write() then copies the
 * pixels and widens the dirty box of each known device. handle_for() sends that box when the
 * texture is next requested, so several writes can share one upload.
 */
#include "engine/render/atlas_page.hpp"

#include <algorithm>

namespace qv {

AtlasPage::AtlasPage(int width, int height) : pixels_(width, height) {}

AtlasPage::~AtlasPage() {
    // Devices are remembered by serial number and looked up here, because a device may be gone
    // before the page is.
    for (const Upload& upload : uploads_) {
        if (RenderDevice* device = RenderDevice::find(upload.device)) device->destroy_texture(upload.handle);
    }
}

bool AtlasPage::allocate(int w, int h, int& x, int& y) {
    if (w > width() || h > height()) return false;
    // The lowest shelf that takes the box without wasting much of its height.
    Shelf* best = nullptr;
    // A shelf may be taller than the box by half the box's height plus 4: a box 10 high accepts
    // shelves 10 to 19 high and passes over one of 20.
    for (Shelf& shelf : shelves_) {
        if (shelf.height >= h && shelf.x + w <= width() && shelf.height <= h + h / 2 + 4) {
            if (!best || shelf.height < best->height) best = &shelf;
        }
    }
    if (!best) {
        if (next_shelf_y_ + h > height()) return false;
        shelves_.push_back(Shelf{next_shelf_y_, h, 0});
        next_shelf_y_ += h;
        best = &shelves_.back();
    }
    x = best->x;
    y = best->y;
    best->x += w;
    return true;
}

void AtlasPage::write(const Image& image, int x, int y) {
    pixels_.blit(image, x, y);
    int x1 = std::min(x + image.width(), width()), y1 = std::min(y + image.height(), height());
    for (Upload& upload : uploads_) {
        if (upload.dirty_x1 <= upload.dirty_x0) {
            upload.dirty_x0 = x, upload.dirty_y0 = y, upload.dirty_x1 = x1, upload.dirty_y1 = y1;
        } else {
            upload.dirty_x0 = std::min(upload.dirty_x0, x);
            upload.dirty_y0 = std::min(upload.dirty_y0, y);
            upload.dirty_x1 = std::max(upload.dirty_x1, x1);
            upload.dirty_y1 = std::max(upload.dirty_y1, y1);
        }
    }
}

TextureHandle AtlasPage::handle_for(RenderDevice& device) {
    Upload* upload = nullptr;
    for (Upload& candidate : uploads_) {
        if (candidate.device == device.serial()) upload = &candidate;
    }
    if (upload && upload->generation != device.texture_generation()) {
        // The device lost the texture (a reset): make it again from the kept pixels.
        upload->handle = 0;
    }
    if (!upload) {
        // Entries of vanished devices are dropped before the new one is added, while no pointer
        // into the vector is in use.
        std::erase_if(uploads_, [](const Upload& u) { return RenderDevice::find(u.device) == nullptr; });
        uploads_.push_back(Upload{device.serial(), 0, 0});
        upload = &uploads_.back();
    }
    if (upload->handle == 0) {
        upload->handle = device.create_texture(width(), height());
        upload->generation = device.texture_generation();
        // A texture just created holds none of the page yet, so the whole page counts as dirty.
        upload->dirty_x0 = 0, upload->dirty_y0 = 0, upload->dirty_x1 = width(), upload->dirty_y1 = height();
    }
    if (upload->dirty_x1 > upload->dirty_x0 && upload->dirty_y1 > upload->dirty_y0) {
        // Four bytes per pixel, with the pitch of the full page: on a page 256 wide, a dirty box
        // at (10, 2) starts at byte (2 * 256 + 10) * 4 = 2088.
        const uint8_t* start = pixels_.data() + (static_cast<size_t>(upload->dirty_y0) * width() + upload->dirty_x0) * 4;
        device.update_texture(upload->handle, upload->dirty_x0, upload->dirty_y0, upload->dirty_x1 - upload->dirty_x0,
                              upload->dirty_y1 - upload->dirty_y0, start, pixels_.pitch());
    }
    upload->dirty_x0 = upload->dirty_x1 = upload->dirty_y0 = upload->dirty_y1 = 0;
    return upload->handle;
}

}  // namespace qv
