#pragma once

#include <memory>

namespace qv {

// Shared by an object and every weak reference to it; says whether the object still lives.
struct LifeToken {
    bool alive = true;
};

// Base of anything that weak references, signal connections and waits can follow.
// A copy is a new object with a life of its own.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<LifeToken>()) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() { token_->alive = false; }

    const std::shared_ptr<LifeToken>& life_token() const { return token_; }
    bool is_alive() const { return token_->alive; }

protected:
    // Ends the object's life before its memory goes: weak references turn empty at once.
    void end_life() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_;
};

}  // namespace qv
