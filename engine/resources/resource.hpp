#pragma once

#include <memory>

namespace qv {

// A shared piece of data loaded by path (a motion, a configuration, a sound). Copies are private.
class Resource {
public:
    virtual ~Resource() = default;
    // A private copy that can be changed without touching the shared one.
    virtual std::unique_ptr<Resource> duplicate() const = 0;
};

// The usual duplicate(): a copy of the most-derived class.
template <typename Derived, typename Base = Resource>
class ResourceOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Resource> duplicate() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace qv
