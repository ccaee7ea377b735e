// Developer tool: runs one screen of the game headless for some frames and writes a PNG.
//   screenshot <screen path> [frames] [out.png]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "content/catalog.hpp"
#include "content/pictures/picture_gallery.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/render/screenshot.hpp"
#include "engine/resources/asset_directory.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/scene/scene_tree.hpp"

// Checks the arguments, then the assets, then the screen name, and only then builds a tree.
// Returns 2 for missing arguments, 1 when a later step fails and 0 once the picture is written.
int main(int argc, char** argv) {
    using namespace qv;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <screen path> [frames] [out.png]\n", argv[0]);
        return 2;
    }
    std::string path = argv[1];
    // Text that is not a number gives 0, and then no frame is run before the picture.
    int frames = argc > 2 ? std::atoi(argv[2]) : 60;
    std::string out = argc > 3 ? argv[3] : "screenshot.png";

    std::optional<std::filesystem::path> assets_folder = find_asset_directory();
    // The order matters: the folder is dereferenced only once it is known to be there.
    if (!assets_folder || !TranslationServer::instance().load_directory(*assets_folder / "translations")) {
        std::fprintf(stderr, "no asset folder with translations: name it in %s\n", ASSET_DIRECTORY_VARIABLE);
        return 1;
    }
    AssetRegistry& assets = AssetRegistry::instance();
    // Both registrations must come before the lookup, which knows only registered paths.
    register_catalog(assets);
    register_picture_scenes(assets);
    if (!assets.has(path)) {
        std::fprintf(stderr, "no screen \"%s\"\n", path.c_str());
        return 1;
    }
    SceneTree tree;
    tree.change_scene(assets.instantiate(path));
    // A fixed step, independent of real time: the default 60 frames are one second of game time.
    for (int i = 0; i < frames; ++i) tree.frame(1.0 / 60.0);
    if (!save_screenshot(tree, out)) {
        std::fprintf(stderr, "could not write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s: %d frames of %s\n", out.c_str(), frames, path.c_str());
    return 0;
}
