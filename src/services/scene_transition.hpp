#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/lifetime.hpp"
#include "engine/scene/pause_hold.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/task.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class CanvasLayer;
class Node;
class SceneTree;
class TransitionCover;

// The screens, one shown at a time.
enum class SceneType { main_menu, battlefield, player_selection, run_params, secrets, settings, credits };
inline constexpr int SCENE_TYPE_COUNT = 7;

enum class TransitionType { dissolve, slow_dissolve, very_slow_dissolve, very_very_slow_dissolve };

// Replaces the current screen by another behind a dissolve drawn above every screen. The change
// holds its own pause of the world while the screen is covered and lets it go as the new screen
// comes, so the new screen starts in a running world (the old screen's pauses went with it). It
// runs while the world is paused, and the new screen's first sounds are not heard.
class SceneTransition : public Lifetime {
public:
    struct Animation {
        std::string_view name;
        double seconds;
    };
    // Played forward each covers the screen, backward it uncovers it.
    static constexpr std::array<Animation, 4> ANIMATIONS = {{
        {"dissolve", 0.4},
        {"slow_dissolve", 0.8},
        {"very_slow_dissolve", 1.2},
        {"very_very_slow_dissolve", 2.0},
    }};
    static constexpr double VERY_SLOW_EXTRA_SECONDS = 2.0;
    static constexpr double SOUNDS_MUTE_SECONDS = 0.1;
    static constexpr int LAYER = 128;

    using ScreenMaker = std::function<std::unique_ptr<Node>()>;

    SceneTransition() = default;
    ~SceneTransition();
    SceneTransition(const SceneTransition&) = delete;
    SceneTransition& operator=(const SceneTransition&) = delete;

    // Takes its place in the tree, where the cover is drawn; before that every change is ignored.
    void attach(SceneTree& tree);
    // How each screen is made; a screen with no maker cannot be shown.
    void set_screen_maker(SceneType type, ScreenMaker maker);

    void change_scene(SceneType target, TransitionType transition = TransitionType::dissolve);

    bool is_busy() const { return busy_; }
    // The screen this service last put up; nothing before the first change.
    std::optional<SceneType> current_scene_type() const { return current_type_; }
    // Where a change is going; nothing when none is under way.
    std::optional<SceneType> target_scene_type() const { return busy_ ? std::optional<SceneType>(target_) : std::nullopt; }
    // How much of the screen the cover hides, from 0 to 1.
    double get_coverage() const;

    // A run is being left for the main menu: its save is copied to the cloud first.
    Signal<> run_left;

    static std::string_view covering_animation(TransitionType transition);
    static std::string_view uncovering_animation(TransitionType transition);
    static double animation_seconds(std::string_view name);

private:
    Task run_change(SceneType target, TransitionType transition, std::unique_ptr<Node> screen);
    Task unmute_sounds_later();
    void set_sounds_muted(bool muted);

    std::array<ScreenMaker, SCENE_TYPE_COUNT> makers_;
    WeakRef<CanvasLayer> layer_;
    WeakRef<TransitionCover> cover_;
    SceneTree* tree_ = nullptr;
    bool busy_ = false;
    SceneType target_ = SceneType::main_menu;
    std::optional<SceneType> current_type_;
    PauseHold pause_;
    TaskScope tasks_;
};

}  // namespace qv
