// Leaving and the notices: the quit command and the close request ask the same question, the
// rules come as two notices in order, and none of it touches the game.
#include "expected_design.h"

#include "fake_clock_texts.h"
#include "fake_window.h"
#include "scripted_random.h"

#include "game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using game::Control;
using game::Notice;
using game::NoticeButton;
using game::NoticeKind;
using testing_support::FakeClockTexts;
using testing_support::FakeWindow;
using testing_support::ScriptedRandom;

const Notice& quitQuestion = expected::quitQuestion;

class Leaving : public ::testing::Test {
protected:
    // load() is not called here, so no draw has been made and the log is still empty;
    // expectOnlyTheQuestion relies on both when it goes through the whole log and compares the
    // draw count with zero.
    Leaving() { window.setEvents(game); }

    // Only the question is shown: nothing else of the window or the game changes.
    void expectOnlyTheQuestion(const std::vector<std::string>& alsoAllowed = {})
    {
        ASSERT_EQ(window.notices.size(), 1u);
        EXPECT_EQ(window.notices.front(), quitQuestion);
        for (const auto& line : window.log())
            EXPECT_TRUE(line == "notice " + quitQuestion.title
                        || std::find(alsoAllowed.begin(), alsoAllowed.end(), line)
                            != alsoAllowed.end())
                << line;
        EXPECT_EQ(random.draws, 0);
    }

    FakeWindow window;
    ScriptedRandom random;
    FakeClockTexts clock;
    game::Game game{window, random, clock};
};

TEST_F(Leaving, KoniecAnsweredNoChangesNothing)
{
    // The answer is set before the click, because the notice takes it while the click is still
    // being handled.
    window.answers = {NoticeButton::No};
    game.click(Control::mnuKoniec);
    expectOnlyTheQuestion();
    EXPECT_EQ(window.programEnds, 0);
}

TEST_F(Leaving, KoniecAnsweredYesEndsTheProgramWithoutAnotherQuestion)
{
    window.answers = {NoticeButton::Yes};
    game.click(Control::mnuKoniec);
    expectOnlyTheQuestion({"end program"});
    // The count tells one end from two, which the allowed log line alone would not.
    EXPECT_EQ(window.programEnds, 1);
    EXPECT_FALSE(window.closeRefused);
}

TEST_F(Leaving, ACloseRequestAnsweredNoIsRefusedAndYesLetsTheWindowClose)
{
    window.answers = {NoticeButton::No};
    game.unload();
    expectOnlyTheQuestion({"refuse close"});
    EXPECT_TRUE(window.closeRefused);

    // The same window serves a second request, so the flag, the notices and the log of the first
    // are cleared; otherwise expectOnlyTheQuestion would find two notices and the old refusal.
    window.closeRefused = false;
    window.notices.clear();
    window.clearLog();
    window.answers = {NoticeButton::Yes};
    game.unload();
    expectOnlyTheQuestion();
    EXPECT_FALSE(window.closeRefused);
    // Closing the game window is not ending the program: an open About dialog stays.
    EXPECT_EQ(window.programEnds, 0);
}

TEST_F(Leaving, TheRulesComeAsTwoNoticesInOrderEachWithOneCarriageReturn)
{
    game.click(Control::mnuPravidla);

    ASSERT_EQ(window.notices.size(), 2u);
    EXPECT_EQ(window.notices[0], expected::firstRules);
    EXPECT_EQ(window.notices[1], expected::secondRules);
    for (const Notice& notice : window.notices) {
        EXPECT_EQ(std::count(notice.text.begin(), notice.text.end(), '\r'), 1);
        EXPECT_EQ(std::count(notice.text.begin(), notice.text.end(), '\n'), 0);
    }
}

TEST_F(Leaving, TheMakersLabelsTellWhoMadeTheGameAndWhere)
{
    game.click(Control::Label6);
    game.click(Control::Label7);

    ASSERT_EQ(window.notices.size(), 2u);
    EXPECT_EQ(window.notices[0], expected::credits);
    // Its text and title, whole, are in texts_test.cpp.
    EXPECT_EQ(window.notices[1].kind, NoticeKind::Information);
}

TEST_F(Leaving, AboutOpensTheDialogWithoutTouchingTheGame)
{
    game.click(Control::mnuAbout);
    EXPECT_EQ(window.aboutShown, 1);
    // The log must hold this single line, so any other logged change, a notice included, fails the
    // test.
    EXPECT_EQ(window.log(), std::vector<std::string>{"show about"});
}

} // namespace
