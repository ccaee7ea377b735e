#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/rng.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/scene_tree.hpp"

namespace qv {
namespace {

constexpr double TICK = 1.0 / 60.0;

// Makes the next physics pass walk the tree itself: setting a node's mode is a change the
// tree's list of ticking nodes does not follow, even when the mode stays the same.
void walk_the_tree_next(SceneTree& tree) { tree.root().set_process_mode(tree.root().get_process_mode()); }

// One tree and what its nodes do, so that two trees can be driven through the same story:
// one left to keep its list of ticking nodes, the other made to walk its tree every tick.
class Story {
public:
    enum class Kind { asks, unasked, calls_base, plain };

    Story(uint64_t seed, bool walk_every_tick) : walk_every_tick_(walk_every_tick) { rng_.set_state(seed); }

    SceneTree& tree() { return tree_; }
    const std::vector<std::string>& log() const { return log_; }
    // Whether the nodes' hooks change the tree in this frame.
    bool hooks_act = false;
    double act_chance = 0.1;

    Node* make(Kind kind);
    Node* node(int id) const { return id < static_cast<int>(nodes_.size()) ? nodes_[static_cast<size_t>(id)].get() : nullptr; }
    int node_count() const { return static_cast<int>(nodes_.size()); }

    // A node of the tree (the root included when `root_too`), drawn at random; nullptr when
    // the draw finds none.
    Node* pick_placed(bool root_too) {
        int pick = static_cast<int>(rng_.randi_range(root_too ? -1 : 0, node_count() - 1));
        if (pick < 0) return root_too ? &tree_.root() : nullptr;
        Node* found = node(pick);
        return found && found->is_inside_tree() ? found : nullptr;
    }

    // One change to the tree, drawn at random.
    void act() {
        switch (rng_.randi_range(0, 12)) {
            case 10:
            case 11:
            case 12:
            case 0:
            case 1:
                if (Node* parent = pick_placed(true)) parent->add_child(own(make(random_kind())));
                break;
            case 2:
                if (Node* node = pick_placed(false)) loose_.push_back(node->get_parent()->remove_child(node));
                break;
            case 3:
                if (!loose_.empty()) {
                    Node* parent = pick_placed(true);
                    size_t which = static_cast<size_t>(rng_.randi_range(0, static_cast<int64_t>(loose_.size()) - 1));
                    // One queued for freeing is ended at the end of the frame, taken out or not.
                    if (parent && !loose_[which]->is_queued_for_deletion()) {
                        Node* placed = parent->add_child(std::move(loose_[which]));
                        loose_.erase(loose_.begin() + static_cast<std::ptrdiff_t>(which));
                        parent->move_child(placed, static_cast<size_t>(rng_.randi_range(0, 4)));
                    }
                }
                break;
            case 4:
                if (Node* node = pick_placed(false)) {
                    node->get_parent()->move_child(node, static_cast<size_t>(rng_.randi_range(0, 5)));
                }
                break;
            case 5:
            case 6:
                if (Node* node = pick_placed(true)) node->set_physics_process(rng_.randi_range(0, 1) == 1);
                break;
            case 7:
                if (Node* node = pick_placed(false)) {
                    static constexpr ProcessMode MODES[] = {ProcessMode::inherit, ProcessMode::pausable,
                                                            ProcessMode::when_paused, ProcessMode::always,
                                                            ProcessMode::disabled};
                    node->set_process_mode(MODES[rng_.randi_range(0, 4)]);
                }
                break;
            case 8:
                if (pause_) {
                    pause_.reset();
                } else {
                    pause_.emplace(tree_.hold_pause());
                }
                break;
            case 9:
                if (Node* node = pick_placed(false)) node->queue_free();
                break;
        }
    }

    // A frame of one or two physics ticks, then the frame's update and its frees.
    void frame(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            if (walk_every_tick_) walk_the_tree_next(tree_);
            log_.push_back("tick");
            tree_.physics_tick(TICK);
        }
        tree_.process_frame(TICK);
        tree_.flush_deferred();
        // Short pauses, so that most frames run the pausable nodes.
        if (pause_ && rng_.randi_range(0, 1) == 0) pause_.reset();
    }

    void hook_ran(int id) {
        log_.push_back(std::to_string(id));
        if (hooks_act && rng_.randf() < act_chance) act();
    }

    Kind random_kind() { return static_cast<Kind>(rng_.randi_range(0, 3)); }
    std::unique_ptr<Node> own(Node* made) { return std::unique_ptr<Node>(made); }
    // Keeps a node taken out of the tree alive until the story ends.
    void keep(std::unique_ptr<Node> node) { loose_.push_back(std::move(node)); }
    void hold_pause() { pause_.emplace(tree_.hold_pause()); }
    void release_pause() { pause_.reset(); }

    // What each node made so far is now: gone, or its place and whether it asks for the hook.
    std::vector<std::string> states() const {
        std::vector<std::string> out;
        for (int id = 0; id < node_count(); ++id) {
            Node* found = node(id);
            if (!found) {
                out.push_back("gone");
                continue;
            }
            out.push_back(std::string(found->is_inside_tree() ? "placed " : "loose ") + found->get_path() +
                          (found->is_physics_processing() ? " ticks" : " quiet"));
        }
        return out;
    }

    Rng& rng() { return rng_; }

private:
    SceneTree tree_;
    Rng rng_;
    bool walk_every_tick_;
    std::vector<WeakRef<Node>> nodes_;
    std::vector<std::unique_ptr<Node>> loose_;
    std::optional<PauseHold> pause_;
    std::vector<std::string> log_;
};

// A node whose physics hook logs its id and lets the story act; `calls_base` goes on to the
// base hook as an override may.
class StoryNode : public Node2D {
public:
    StoryNode(Story& story, int id, Story::Kind kind) : Node2D(std::to_string(id)), story_(story), id_(id), kind_(kind) {
        if (kind == Story::Kind::asks) set_physics_process(true);
    }
    std::function<void(StoryNode&)> once;

protected:
    void physics_process(double delta) override {
        story_.hook_ran(id_);
        if (auto action = std::exchange(once, nullptr)) action(*this);
        if (kind_ == Story::Kind::calls_base) Node2D::physics_process(delta);
    }

private:
    Story& story_;
    int id_;
    Story::Kind kind_;
};

Node* Story::make(Kind kind) {
    int id = node_count();
    Node* made = kind == Kind::plain ? static_cast<Node*>(new Node2D(std::to_string(id)))
                                     : static_cast<Node*>(new StoryNode(*this, id, kind));
    nodes_.push_back(WeakRef<Node>(made));
    return made;
}

// Two trees told the same story; the second walks its tree every tick.
struct TwoTrees {
    explicit TwoTrees(uint64_t seed) : kept(seed, false), walked(seed, true) {}
    Story kept;
    Story walked;

    template <typename F>
    void both(F&& f) {
        f(kept);
        f(walked);
    }
};

TEST(PhysicsWalk, ATreeThatKeepsItsListTicksTheSameNodesInTheSameOrderAsTheTreeWalkThroughRandomChanges) {
    size_t hooks = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        TwoTrees trees(seed);
        trees.both([](Story& story) {
            for (int i = 0; i < 60; ++i) story.act();
        });
        for (int frame = 0; frame < 120; ++frame) {
            trees.both([frame](Story& story) {
                Rng& rng = story.rng();
                // Calm frames, where the list is walked whole, between frames where hooks change
                // the tree as it is walked; changes between frames too.
                story.hooks_act = rng.randi_range(0, 2) == 0;
                int between = static_cast<int>(rng.randi_range(0, 3)) - 1;
                for (int i = 0; i < between; ++i) story.act();
                story.frame(frame % 5 == 4 ? 2 : 1);
            });
            ASSERT_EQ(trees.kept.log(), trees.walked.log()) << "seed " << seed << ", frame " << frame;
        }
        EXPECT_EQ(trees.kept.states(), trees.walked.states()) << "seed " << seed;
        for (const std::string& entry : trees.kept.log()) hooks += entry == "tick" ? 0 : 1;
    }
    EXPECT_GT(hooks, 10000u) << "the stories ticked too little to tell";
}

// A fixed tree (ids in tree order), with one change made by the hook of one node in a tick
// where the list is in use.
TEST(PhysicsWalk, AChangeMadeByAHookAsTheListIsWalkedGoesOnAsTheTreeWalkWould) {
    struct Case {
        const char* name;
        int at;  // whose hook changes the tree
        std::function<void(Story&, StoryNode&)> change;
        // This tick's hooks, when it is known by heart.
        std::vector<std::string> expected;
    };
    // 0: root child with children 1 (with child 2) and 3; 4 and 5 under the root; 6 under 5.
    auto build = [](Story& story) {
        Node& root = story.tree().root();
        Node* n0 = root.add_child(story.own(story.make(Story::Kind::asks)));
        Node* n1 = n0->add_child(story.own(story.make(Story::Kind::asks)));
        n1->add_child(story.own(story.make(Story::Kind::asks)));
        n0->add_child(story.own(story.make(Story::Kind::asks)));
        root.add_child(story.own(story.make(Story::Kind::asks)));
        Node* n5 = root.add_child(story.own(story.make(Story::Kind::asks)));
        n5->add_child(story.own(story.make(Story::Kind::asks)));
    };
    auto give = [](Story& story, Node& parent) { parent.add_child(story.own(story.make(Story::Kind::asks))); };
    const Case cases[] = {
        {"a child given to itself ticks now", 3, [&](Story& s, StoryNode& n) { give(s, n); },
         {"tick", "0", "1", "2", "3", "7", "4", "5", "6"}},
        {"a child given to a later node ticks now", 1, [&](Story& s, StoryNode&) { give(s, *s.node(5)); },
         {"tick", "0", "1", "2", "3", "4", "5", "6", "7"}},
        {"a child given to an earlier node waits", 4, [&](Story& s, StoryNode&) { give(s, *s.node(0)); },
         {"tick", "0", "1", "2", "3", "4", "5", "6"}},
        {"a later node turned on again ticks", 1,
         [](Story& s, StoryNode&) {
             s.node(4)->set_physics_process(false);
             s.node(4)->set_physics_process(true);
         },
         {"tick", "0", "1", "2", "3", "4", "5", "6"}},
        {"a later node turned off does not", 1, [](Story& s, StoryNode&) { s.node(4)->set_physics_process(false); },
         {"tick", "0", "1", "2", "3", "5", "6"}},
        {"a later subtree disabled does not", 2,
         [](Story& s, StoryNode&) { s.node(5)->set_process_mode(ProcessMode::disabled); },
         {"tick", "0", "1", "2", "3", "4"}},
        {"an earlier sibling taken out shifts the walk past the next", 3,
         [](Story& s, StoryNode&) { s.keep(s.node(0)->remove_child(s.node(1))); },
         {}},
        {"itself taken out", 1,
         [](Story& s, StoryNode& n) { s.keep(n.get_parent()->remove_child(&n)); }, {}},
        {"its parent taken out", 2,
         [](Story& s, StoryNode&) { s.keep(s.node(0)->remove_child(s.node(1))); }, {}},
        {"a later node moved first among its siblings", 0,
         [](Story& s, StoryNode&) { s.tree().root().move_child(s.node(5), 0); }, {}},
        {"itself moved last", 1, [](Story&, StoryNode& n) { n.get_parent()->move_child(&n, 9); }, {}},
        {"moved under a later node", 2,
         [](Story& s, StoryNode& n) {
             std::unique_ptr<Node> taken = n.get_parent()->remove_child(&n);
             s.node(6)->add_child(std::move(taken));
         },
         {}},
        {"queued for freeing still ticks this frame", 0, [](Story& s, StoryNode&) { s.node(4)->queue_free(); },
         {"tick", "0", "1", "2", "3", "4", "5", "6"}},
        {"the world paused", 1,
         [](Story& s, StoryNode&) {
             s.hold_pause();
             s.tree().call_deferred([&s] { s.release_pause(); });
         },
         {"tick", "0", "1"}},
    };
    for (const Case& c : cases) {
        TwoTrees trees(1);
        trees.both([&](Story& story) {
            build(story);
            story.frame(1);
            story.frame(1);
            auto* node = dynamic_cast<StoryNode*>(story.node(c.at));
            ASSERT_NE(node, nullptr);
            node->once = [&story, &c](StoryNode& self) { c.change(story, self); };
            story.frame(1);
            story.frame(1);
        });
        EXPECT_EQ(trees.kept.log(), trees.walked.log()) << c.name;
        EXPECT_EQ(trees.kept.states(), trees.walked.states()) << c.name;
        if (!c.expected.empty()) {
            const std::vector<std::string>& log = trees.kept.log();
            // The third tick, where the change was made.
            size_t start = 0;
            for (int seen = 0; start < log.size(); ++start) {
                if (log[start] == "tick" && ++seen == 3) break;
            }
            size_t end = start + 1;
            while (end < log.size() && log[end] != "tick") ++end;
            EXPECT_EQ(std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(start),
                                               log.begin() + static_cast<std::ptrdiff_t>(end)),
                      c.expected)
                << c.name;
        }
    }
}

}  // namespace
}  // namespace qv
