// Days of simulated play at random inputs: after every event the window is in exactly one of the
// states Idle, Running and Paused, with the menus, the face, the captions and the timers as that
// state has them; the score only ever grows by one a hit, only time ends a game, and the best
// score is the best of the games that ended.
#include "expected_design.h"

#include "fake_clock_texts.h"
#include "fake_window.h"

#include "game.h"
#include "seeded_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

using game::Control;
using game::NoticeButton;
using game::SeededRandom;
using game::Timer;
using testing_support::FakeClockTexts;
using testing_support::FakeWindow;

enum class State { Idle, Running, Paused };

class LongRun : public ::testing::Test {
protected:
    LongRun()
    {
        window.keepsLog = false;
        window.setEvents(game);
        game.load();
    }

    // Which state the window shows; a failure when it matches none of them, or several.
    State state()
    {
        const auto& s = game.state();
        const bool idle = !s.hraBezi && !window.isEnabled(Control::mnuPauza)
            && window.isEnabled(Control::mnuStart) && !window.isVisible(Control::lblPauza)
            && window.isVisible(Control::Label3) && !window.isVisible(Control::bafo)
            && !window.isEnabled(Control::bafo) && !window.isTimerEnabled(Timer::Timer2)
            && window.caption(Control::Label8) == expected::noDifficulty;
        const bool inGame = window.isEnabled(Control::mnuPauza)
            && !window.isEnabled(Control::mnuStart)
            && window.caption(Control::Label8) != expected::noDifficulty;
        const bool running = inGame && s.hraBezi && !window.isVisible(Control::lblPauza)
            && !window.isVisible(Control::lblPauza2) && !window.isVisible(Control::Label3)
            && !window.isVisible(Control::Label4) && window.isEnabled(Control::bafo)
            && window.caption(Control::mnuPauza) != expected::pausing;
        const bool paused = inGame && !s.hraBezi && window.isVisible(Control::lblPauza)
            && window.isVisible(Control::lblPauza2) && window.isVisible(Control::Label3)
            && !window.isEnabled(Control::bafo) && !window.isTimerEnabled(Timer::Timer2)
            && window.caption(Control::mnuPauza) == expected::pausing;
        EXPECT_EQ(idle + running + paused, 1) << "at " << window.now() << " ms: idle " << idle
                                              << ", running " << running << ", paused " << paused;
        return idle ? State::Idle : running ? State::Running : State::Paused;
    }

    void expectScoreShown()
    {
        EXPECT_EQ(window.caption(Control::Label1), expected::score(game.state().skore));
        EXPECT_EQ(window.caption(Control::Label2), expected::bestScore(game.state().najSkore));
    }

    FakeWindow window;
    SeededRandom random{20041228};
    FakeClockTexts clock;
    game::Game game{window, random, clock};
};

TEST_F(LongRun, TwoDaysOfRandomPlayKeepTheStateTable)
{
    std::mt19937 player(2004);
    constexpr int twoDays = 2 * 24 * 60 * 60 * 1000;
    int hits = 0;
    int games = 0;
    int best = 0;
    // Time alone changes nothing but the countdown running out, which ends the game with its
    // notice and keeps its score; it may run out in any wait, the short one between two inputs
    // too.
    const auto wait = [&](int milliseconds) {
        const State before = state();
        const int score = game.state().skore;
        window.advance(milliseconds);
        const State after = state();
        if (before == State::Running && after == State::Idle) {
            ASSERT_FALSE(window.notices.empty());
            EXPECT_EQ(window.notices.back().title, expected::gameOverTitle);
            EXPECT_EQ(game.state().skore, score);
            best = std::max(best, score);
            ++games;
        } else {
            EXPECT_EQ(after, before);
        }
    };
    while (window.now() < twoDays && !HasFailure()) {
        const State before = state();
        const int score = game.state().skore;
        const int choice = std::uniform_int_distribution<int>(0, 99)(player);
        if (choice < 40) {
            // A click on the face only reaches it while it is shown, as on the screen.
            if (window.isVisible(Control::bafo)) {
                const bool counts = window.isEnabled(Control::bafo);
                game.click(Control::bafo);
                EXPECT_EQ(game.state().skore, score + (counts ? 1 : 0));
                hits += counts;
            }
        } else if (choice < 44) {
            // The menu and its shortcut only reach the handlers while the items are enabled.
            const Control items[] = {Control::mnuLahka, Control::mnuStredna, Control::mnuTazka};
            if (window.isEnabled(Control::mnuStart)) {
                game.click(items[choice % 3]);
                EXPECT_EQ(game.state().skore, 0);
                EXPECT_EQ(state(), State::Running);
            }
        } else if (choice < 47) {
            if (window.isEnabled(Control::mnuPauza)) {
                game.click(Control::mnuPauza);
                EXPECT_EQ(state(), before == State::Running ? State::Paused : State::Running);
            }
        } else if (choice < 49) {
            if (window.isVisible(Control::lblPauza)) {
                game.click(Control::lblPauza);
                EXPECT_EQ(state(), State::Running);
            }
        } else if (choice < 50) {
            game.mouseMove(Control::Label5);
            window.answers.push_back(NoticeButton::No);
            game.click(Control::mnuKoniec);
            window.answers.push_back(NoticeButton::No);
            game.unload();
            EXPECT_EQ(state(), before);
        } else {
            wait(std::uniform_int_distribution<int>(1, 1500)(player));
        }
        EXPECT_EQ(game.state().najSkore, best);
        expectScoreShown();
        window.notices.clear();
        // No two inputs of a person come within the same few milliseconds.
        wait(std::uniform_int_distribution<int>(5, 60)(player));
    }
    EXPECT_GT(hits, 10000);
    EXPECT_GT(games, 1000);
}

} // namespace
