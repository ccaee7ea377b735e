#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/lifetime.hpp"
#include "engine/scene/node.hpp"

namespace qv {

// The place in a tree of an object that lives outside it (a global service): it hands that
// object the input events and frames that reach it, for as long as the object lives, and then
// frees itself. Pausing follows the hook's process mode like any node.
class TreeHook : public Node {
public:
    TreeHook(std::string name, const Lifetime& owner);

    std::function<void(const InputEvent&)> on_input;
    std::function<void(double)> on_process;

protected:
    void input(const InputEvent& event) override;
    void process(double delta) override;

private:
    bool owner_alive();

    std::shared_ptr<LifeToken> owner_;
};

}  // namespace qv
