/*
 * Checks how the event bus delivers signals and who ends up owning a node sent through it.
 * Listeners connect with an owner object and are called in connection order until that owner is
 * freed. A created node travels in a Handoff: the first listener to take it owns it, later ones
 * find it empty, and a node nobody takes is freed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node2d.hpp"
#include "services/event_bus.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

// Stands in for the battlefield: adopts what it is handed and places it at the end of the frame.
class Adopter : public Node2D {
public:
    explicit Adopter(EventBus& bus) {
        bus.create_effect.connect(this, &Adopter::on_create_effect);
        bus.create_projectile.connect(this, &Adopter::on_create_projectile);
    }
    std::vector<bool> above_flags;

private:
    // take() moves the node out of the shared Handoff, so it can be null when an earlier listener
    // was faster. The position is set before the deferred add, so the node enters the tree already
    // in place.
    void on_create_effect(Handoff<Node2D>& effect, Vec2 position, bool above, bool) {
        auto node = effect.take();
        if (!node) return;
        node->set_position(position);
        above_flags.push_back(above);
        add_child_deferred(std::move(node));
    }
    void on_create_projectile(Handoff<Node2D>& projectile) {
        if (auto node = projectile.take()) add_child_deferred(std::move(node));
    }
};

TEST(EventBus, ListenersHearInConnectionOrderAndFreedOnesNever) {
    test::TreeHarness harness;
    EventBus bus;
    std::vector<std::string> log;
    auto* first = harness.add(make_node<Node>("first"));
    auto* second = harness.add(make_node<Node>("second"));
    auto* third = harness.add(make_node<Node>("third"));
    // The connection order differs from the tree order on purpose, to show which of the two
    // decides.
    for (Node* node : {second, first, third}) {
        bus.player_death.connect(node, [&log, node](Vec2 position) {
            log.push_back(node->get_name() + "@" + std::to_string(static_cast<int>(position.x)));
        });
    }
    bus.player_death.emit(Vec2(7, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"second@7", "first@7", "third@7"}));

    // One freed at the end of a frame, one freed with its parent.
    log.clear();
    second->queue_free();
    auto* holder = harness.add(make_node<Node>("holder"));
    // remove_child hands back ownership of third, which then dies as a child of holder without
    // being queued itself.
    holder->add_child(harness.root().remove_child(third));
    holder->queue_free();
    harness.frames(1);
    bus.player_death.emit(Vec2(8, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"first@8"}));
}

TEST(EventBus, WhatNobodyAdoptsIsFreed) {
    test::TreeHarness harness;
    EventBus bus;
    auto effect = make_node<Node2D>();
    // The weak reference has to be taken before the move, which leaves effect empty.
    WeakRef<Node2D> watched(effect.get());
    bus.emit_create_effect(std::move(effect), Vec2(10, 20));
    auto projectile = make_node<Node2D>();
    WeakRef<Node2D> shot(projectile.get());
    bus.create_projectile.emit(Handoff<Node2D>(std::move(projectile)));
    harness.frames(1);
    EXPECT_FALSE(watched.is_valid());
    EXPECT_FALSE(shot.is_valid());
}

TEST(EventBus, OnlyTheFirstListenerAdoptsAndPlacesAtTheEndOfTheFrame) {
    test::TreeHarness harness;
    EventBus bus;
    auto* arena = harness.add(make_node<Adopter>(bus));
    int offered_to_late_listener = 0;
    // Owner for a listener that is not a node. It connects after the arena, so it should see a
    // null Handoff.
    Lifetime late;
    bus.create_effect.connect(&late, [&](Handoff<Node2D>& effect, Vec2, bool, bool) {
        if (effect.get() != nullptr) ++offered_to_late_listener;
    });

    auto effect = make_node<Node2D>();
    WeakRef<Node2D> watched(effect.get());
    bus.emit_create_effect(std::move(effect), Vec2(10, 20), false);
    bus.create_projectile.emit(Handoff<Node2D>(make_node<Node2D>()));
    EXPECT_EQ(offered_to_late_listener, 0);
    ASSERT_TRUE(watched.is_valid());
    EXPECT_FALSE(watched->is_inside_tree()) << "added at the end of the frame";

    harness.frames(1);
    EXPECT_TRUE(watched->is_inside_tree());
    EXPECT_EQ(watched->get_parent(), arena);
    EXPECT_EQ(watched->get_position(), Vec2(10, 20));
    EXPECT_EQ(arena->above_flags, std::vector<bool>{false});
    // The effect and the projectile; only the effect passes a position and an above flag.
    EXPECT_EQ(arena->get_child_count(), 2u);
}

}  // namespace
}  // namespace qv
