#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "menus/base_menu_screen.hpp"

namespace qv {

class Label;
class MenuSelector;
class PressableLabel;
class ProgressBar;
class Sprite;
class TitleBackground;

// The first screen and the one every run returns to: the title over its moving backdrop, the
// entries (resume, new game, secrets, settings, quit and two outside links) and a bar of how
// much has been unlocked. Made anew each time; its making settles the display language and
// grants the challenges older saves may lack.
class MainMenu : public BaseMenuScreen {
public:
    enum class SelectedMenu { resume, new_game, secrets, options, quit, twitter, discord };
    static constexpr int ENTRY_COUNT = 7;

    static constexpr std::array<std::string_view, 11> LANGUAGE_CODES = {"en", "fr", "es", "de", "it", "pt",
                                                                       "ru", "ja", "zh", "ko", "hi"};
    static constexpr std::string_view TWITTER_URL = "https://twitter.com/quelvaris";
    static constexpr std::string_view DISCORD_URL = "https://discord.gg/quelvaris";
    static constexpr std::string_view PRIVACY_POLICY_URL = "https://quelvaris.com/privacy";
    // Each challenge weighs as much as seven discovered items.
    static constexpr int CHALLENGE_WEIGHT = 7;
    // The bar's own length: one unit per percent.
    static constexpr float PROGRESS_BAR_LENGTH = 100.0f;
    static constexpr float PROGRESS_BAR_HEIGHT = 2.0f;

    MainMenu();

    // Where a move from an entry leads; nothing where it leads nowhere.
    static std::optional<SelectedMenu> move(SelectedMenu from, Action action, bool resume_shown, bool quit_shown);
    // floor(score / maximum x 100), in reals.
    static int progress_percentage(int done_challenges, int discovered_items, int challenge_count,
                                   int discoverable_item_count);
    static bool is_quit_hidden_on_this_platform();
    static std::string_view entry_key(SelectedMenu entry);

    void refresh_from_state();
    void activate(SelectedMenu entry);

    SelectedMenu get_selected() const { return selected_; }
    bool is_resume_shown() const;
    bool is_quit_shown() const;
    int get_percentage() const { return percentage_; }
    PressableLabel& entry_label(SelectedMenu entry) const { return *entries_[static_cast<size_t>(entry)]; }
    MenuSelector& marker() const { return *marker_; }
    PressableLabel& privacy_link() const { return *privacy_; }
    const ProgressBar& progress_bar() const { return *bar_; }

protected:
    void ready() override;
    void process(double delta) override;
    void _on_action_pressed(Action action, int player_number) override;

private:
    static void settle_language();
    static void grant_retroactive_challenges();
    void build_layout();
    void select(SelectedMenu entry, bool glide);
    void update_touch_layout();

    SelectedMenu selected_ = SelectedMenu::resume;
    int percentage_ = 0;
    double time_ = 0.0;
    std::array<PressableLabel*, ENTRY_COUNT> entries_{};
    PressableLabel* privacy_ = nullptr;
    MenuSelector* marker_ = nullptr;
    TitleBackground* background_ = nullptr;
    Label* title_ = nullptr;
    ProgressBar* bar_ = nullptr;
    Sprite* indicator_ = nullptr;
    Label* percentage_label_ = nullptr;
};

}  // namespace qv
