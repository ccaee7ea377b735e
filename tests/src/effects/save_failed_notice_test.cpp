/*
 * Drives the notice that tells the player a save has failed. The fixture makes saving fail for
 * real by blocking a file name, and game().persist_state() then brings up the label without the
 * tests calling the notice. Stepping the harness takes it through its hold and fade, which a later
 * failure starts afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "effects/save_failed_notice.hpp"
#include "engine/core/clock.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/render/label.hpp"
#include "services/game.hpp"
#include "services/services.hpp"
#include "support/test_assets.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

class SaveFailedNoticeTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TranslationServer::instance().load_directory(test::asset_directory() / "translations"));
        notice_ = harness_.add(make_node<SaveFailedNotice>());
        // Guards the helpers and tests, which dereference the label without a check.
        ASSERT_NE(notice_->label(), nullptr);
    }
    // The folder refuses the save: a folder stands at the temporary file's name.
    void refuse_saves() { std::filesystem::create_directory(data_.path() / "savegame_slot_1.tmp"); }
    float alpha() const { return notice_->label()->get_modulate().a; }

    // Members are built in this order and destroyed in reverse, so the data folder, clock and
    // harness exist before the services and outlast them.
    test::DataDirScope data_;
    ManualClock clock_{1000};
    test::TreeHarness harness_{0.05};
    Services services_;
    SaveFailedNotice* notice_ = nullptr;
};

TEST_F(SaveFailedNoticeTest, AFailedSaveShowsTheNoticeWhichFadesAfterAFewSeconds) {
    // A save that works comes first, to show that the notice stays hidden until one fails.
    ASSERT_TRUE(game().persist_state());
    harness_.frames(2);
    EXPECT_FALSE(notice_->is_showing());
    EXPECT_FALSE(notice_->label()->is_visible_in_tree());

    refuse_saves();
    EXPECT_FALSE(game().persist_state());
    EXPECT_TRUE(notice_->is_showing());
    EXPECT_TRUE(notice_->label()->is_visible_in_tree());
    EXPECT_EQ(notice_->label()->get_displayed_text(), "Progress could not be saved");
    EXPECT_EQ(alpha(), 1.0f);

    harness_.step(SaveFailedNotice::HOLD_SECONDS - 0.1);
    EXPECT_EQ(alpha(), 1.0f);
    // Lands in the middle of the fade; the wide bounds leave room for frame steps.
    harness_.step(0.1 + SaveFailedNotice::FADE_SECONDS / 2);
    EXPECT_GT(alpha(), 0.2f);
    EXPECT_LT(alpha(), 0.8f);
    harness_.step(SaveFailedNotice::FADE_SECONDS);
    EXPECT_FALSE(notice_->is_showing());
    EXPECT_FALSE(notice_->label()->is_visible_in_tree());
}

TEST_F(SaveFailedNoticeTest, ALaterFailureShowsItInFullAgainEvenWhilePaused) {
    refuse_saves();
    EXPECT_FALSE(game().persist_state());
    harness_.step(SaveFailedNotice::HOLD_SECONDS + SaveFailedNotice::FADE_SECONDS / 2);
    ASSERT_LT(alpha(), 1.0f);
    // Paused while half faded, so the return to full alpha and the whole new hold and fade must
    // run in a paused tree.
    PauseHold pause = harness_.tree().hold_pause();
    EXPECT_FALSE(game().persist_state());
    EXPECT_EQ(alpha(), 1.0f);
    harness_.step(SaveFailedNotice::HOLD_SECONDS + SaveFailedNotice::FADE_SECONDS - 0.1);
    EXPECT_TRUE(notice_->is_showing());
    harness_.step(0.2);
    EXPECT_FALSE(notice_->is_showing());
}

}  // namespace
}  // namespace qv
