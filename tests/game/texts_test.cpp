// Every text of the game and of its notices, compared whole with the one table of them
// (expected_design.h), each as the game writes it for the player.
#include "expected_design.h"

#include "fake_window.h"
#include "set_clock.h"
#include "settable_random.h"

#include "game.h"
#include "window_design.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::Control;
using game::Notice;
using game::NoticeButton;
using game::NoticeKind;
using game::Timer;
using testing_support::FakeWindow;
using namespace expected;

class Texts : public ::testing::Test {
protected:
    Texts() { window.setEvents(game); }

    void start(const DifficultyTexts& difficulty, int remark = 0)
    {
        random.pickEveryDraw(remark, 4);
        game.click(difficulty.item);
        window.advance(1);
    }

    // One hit, and the countdown runs out.
    void hitOnceAndMiss(const DifficultyTexts& difficulty)
    {
        game.click(Control::bafo);
        window.advance(difficulty.limit);
    }

    FakeWindow window;
    testing_support::SettableRandom random{0.5f};
    testing_support::SetClock clock{"14:05:09", "28.03.2004"};
    game::Game game{window, random, clock};
};

TEST_F(Texts, TheDesignCaptions)
{
    EXPECT_EQ(game::design::caption, windowCaption);
    for (const auto& [control, caption] : designCaptions)
        EXPECT_EQ(window.caption(control), caption) << game::name(control);
    std::vector<std::pair<std::string, std::string>> menus;
    for (const game::MenuDesign& row : game::design::menus()) {
        menus.emplace_back(row.name.text(), row.caption);
        if (row.name.control) {
            EXPECT_EQ(window.caption(*row.name.control), row.caption) << row.name.text();
        }
    }
    EXPECT_EQ(menus, menuCaptions);
}

// The greetings, like every remark of the info line, are compared in the tests of the draws that
// pick them (startup_test.cpp, play_test.cpp), from the same table.
TEST_F(Texts, WhatStartUpWrites)
{
    game.load();
    EXPECT_EQ(window.caption(Control::Label1), expected::score(0));
    EXPECT_EQ(window.caption(Control::Label2), expected::bestScore(0));
    EXPECT_EQ(window.caption(Control::Label3), "14:05:09");
    EXPECT_EQ(window.caption(Control::Label4), "28.03.2004");
    EXPECT_EQ(window.caption(Control::Label8), noDifficulty);
    EXPECT_EQ(window.caption(Control::Label5), expected::noBestDifficulty);
    EXPECT_EQ(window.toolTip(Control::Label1), expected::score(0));
    EXPECT_EQ(window.toolTip(Control::Label2), expected::bestScoreToolTip(0));
    EXPECT_EQ(window.toolTip(Control::Label3), expected::timeToolTip("14:05:09"));
    EXPECT_EQ(window.toolTip(Control::Label4), expected::dateToolTip("28.03.2004"));
    EXPECT_EQ(window.toolTip(Control::Label5), expected::noBestDifficultyToolTip);
    EXPECT_EQ(window.toolTip(Control::Label8), noDifficulty);
}

// Each difficulty's caption and its own start remark, the third.
TEST_F(Texts, EachDifficultysCaptionAndStartRemark)
{
    game.load();
    for (const DifficultyTexts& difficulty : difficulties) {
        start(difficulty, 2);
        EXPECT_EQ(window.caption(Control::lblInfo), difficulty.startRemark);
        EXPECT_EQ(window.caption(Control::Label8), difficulty.caption);
        EXPECT_EQ(window.toolTip(Control::Label8), difficulty.caption);
        hitOnceAndMiss(difficulty);
    }
}

TEST_F(Texts, ThePauseItemsCaptions)
{
    game.load();
    start(difficulties[1]);
    game.click(Control::mnuPauza);
    EXPECT_EQ(window.caption(Control::mnuPauza), pausing);
    game.click(Control::mnuPauza);
    EXPECT_EQ(window.caption(Control::mnuPauza), resuming);
}

TEST_F(Texts, TheScoreAndTheGameOver)
{
    game.load();
    const DifficultyTexts& easy = difficulties[0];
    const DifficultyTexts& hard = difficulties[2];
    for (int round = 0; round < 5; ++round) {
        window.notices.clear();
        // Every second game, at Ľahká, beats the best score by one; the others, at Ťažká, match it.
        const int hits = 1 + round / 2;
        const bool beaten = round % 2 == 0;
        start(round % 2 == 0 ? easy : hard);
        for (int hit = 1; hit < hits; ++hit) {
            game.click(Control::bafo);
            EXPECT_EQ(window.caption(Control::Label1), expected::score(hit));
            window.advance(1);
        }
        hitOnceAndMiss(round % 2 == 0 ? easy : hard);
        EXPECT_EQ(window.caption(Control::Label1), expected::score(hits));
        ASSERT_EQ(window.notices.size(), 1u);
        EXPECT_EQ(window.notices.front(), gameOver(hits, beaten));
        EXPECT_EQ(window.caption(Control::Label8), noDifficulty);
        EXPECT_EQ(window.toolTip(Control::Label8), noDifficulty);
        EXPECT_EQ(window.caption(Control::Label2), expected::bestScore(1 + round / 2));
        EXPECT_EQ(window.caption(Control::Label5), expected::bestDifficulty(easy.word));
    }
    // The hover text names the latest game's difficulty, the caption the best score's.
    start(hard);
    game.mouseMove(Control::Label5);
    EXPECT_EQ(window.toolTip(Control::Label5), expected::bestDifficultyToolTip(hard.word));
    EXPECT_EQ(window.caption(Control::Label5), expected::bestDifficulty(easy.word));
}

TEST_F(Texts, TheNoticesOfTheMenusAndTheMakersLabels)
{
    window.answers = {NoticeButton::No};
    game.click(Control::mnuKoniec);
    game.click(Control::mnuPravidla);
    game.click(Control::Label6);
    game.click(Control::Label7);
    EXPECT_EQ(window.notices,
              (std::vector<Notice>{quitQuestion, firstRules, secondRules, credits, web}));
}

} // namespace
