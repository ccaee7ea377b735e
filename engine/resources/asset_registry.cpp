/*
 * Keeps scene and resource factories by path and builds from them on demand. Scenes are built anew
 * on each request, while a resource is built at its first load and then served from the cache;
 * load_copy duplicates that cached object.
 */
#include "engine/resources/asset_registry.hpp"

#include <cassert>

namespace qv {

AssetRegistry& AssetRegistry::instance() {
    static AssetRegistry registry;
    return registry;
}

bool AssetRegistry::add_scene(std::string path, SceneFactory factory) {
    // has() looks in both maps, so a path cannot name a scene and a resource at once.
    bool added = !has(path) && scenes_.emplace(std::move(path), std::move(factory)).second;
    assert(added && "asset path registered twice");
    return added;
}

bool AssetRegistry::add_resource(std::string path, ResourceFactory factory) {
    bool added = !has(path) && resources_.emplace(std::move(path), std::move(factory)).second;
    assert(added && "asset path registered twice");
    return added;
}

bool AssetRegistry::has(std::string_view path) const {
    std::string key(path);
    return scenes_.count(key) > 0 || resources_.count(key) > 0;
}

// Resources already handed out stay alive through their shared pointers.
void AssetRegistry::clear() {
    scenes_.clear();
    resources_.clear();
    cache_.clear();
}

std::unique_ptr<Node> AssetRegistry::instantiate(std::string_view path) const {
    auto it = scenes_.find(std::string(path));
    return it == scenes_.end() ? nullptr : it->second();
}

// An unknown path is not cached, so it can still be registered and loaded later.
std::shared_ptr<const Resource> AssetRegistry::load(std::string_view path) {
    std::string key(path);
    if (auto cached = cache_.find(key); cached != cache_.end()) return cached->second;
    auto it = resources_.find(key);
    if (it == resources_.end()) return nullptr;
    std::shared_ptr<const Resource> resource = it->second();
    cache_.emplace(std::move(key), resource);
    return resource;
}

std::unique_ptr<Resource> AssetRegistry::load_copy(std::string_view path) {
    auto shared = load(path);
    return shared ? shared->duplicate() : nullptr;
}

}  // namespace qv
