#pragma once

#include <cstdint>
#include <string>

#include "engine/render/canvas_layer.hpp"

namespace qv {

class Label;
class Node2D;
class ProgressIndication;

// The end-of-run panel over the arena: a title, the souls the run earned and where the run
// stood. Hidden during play; the battlefield fills it and fades it in and out.
class GameOver : public CanvasLayer {
public:
    static constexpr int LAYER = 2;
    static constexpr const char* LOST_TITLE = "GAME_OVER";
    static constexpr const char* WON_TITLE = "CONGRATS";
    static constexpr const char* SOULS_KEY = "TOTAL_SOULS_EARNED";

    GameOver();

    void set_title(const std::string& key);
    // The souls of this run in the souls line.
    void set_run_souls(int64_t souls);

    // Faded in as a whole.
    Node2D& content() const { return *content_; }
    // Faded out at the end, over the veil that stays.
    Node2D& texts() const { return *texts_; }
    const Label& title_label() const { return *title_; }
    const Label& souls_label() const { return *souls_; }
    ProgressIndication& progress_indication() const { return *progress_; }

private:
    Node2D* content_ = nullptr;
    Node2D* texts_ = nullptr;
    Label* title_ = nullptr;
    Label* souls_ = nullptr;
    ProgressIndication* progress_ = nullptr;
};

}  // namespace qv
