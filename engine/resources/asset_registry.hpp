#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/resources/resource.hpp"
#include "engine/scene/node.hpp"

namespace qv {

// Everything loaded by path is a factory registered under that path by its family's catalog.
// A missing path answers nothing; it never crashes.
class AssetRegistry {
public:
    using SceneFactory = std::function<std::unique_ptr<Node>()>;
    using ResourceFactory = std::function<std::unique_ptr<Resource>()>;

    static AssetRegistry& instance();

    // Registering a path twice is a programming error: the first stays and false comes back.
    bool add_scene(std::string path, SceneFactory factory);
    bool add_resource(std::string path, ResourceFactory factory);
    bool has(std::string_view path) const;
    void clear();

    // A fresh node tree.
    std::unique_ptr<Node> instantiate(std::string_view path) const;
    template <typename T>
    std::unique_ptr<T> instantiate_as(std::string_view path) const {
        auto node = instantiate(path);
        if (auto* typed = dynamic_cast<T*>(node.get())) {
            node.release();
            return std::unique_ptr<T>(typed);
        }
        return nullptr;
    }
    // The shared, cached resource.
    std::shared_ptr<const Resource> load(std::string_view path);
    template <typename T>
    std::shared_ptr<const T> load_as(std::string_view path) {
        return std::dynamic_pointer_cast<const T>(load(path));
    }
    // A private copy of the resource.
    std::unique_ptr<Resource> load_copy(std::string_view path);
    template <typename T>
    std::unique_ptr<T> load_copy_as(std::string_view path) {
        auto copy = load_copy(path);
        if (auto* typed = dynamic_cast<T*>(copy.get())) {
            copy.release();
            return std::unique_ptr<T>(typed);
        }
        return nullptr;
    }

private:
    std::unordered_map<std::string, SceneFactory> scenes_;
    std::unordered_map<std::string, ResourceFactory> resources_;
    std::unordered_map<std::string, std::shared_ptr<const Resource>> cache_;
};

inline AssetRegistry& assets() { return AssetRegistry::instance(); }

}  // namespace qv
