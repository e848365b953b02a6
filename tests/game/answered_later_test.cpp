// Notices answered later than the handler that showed them, as in a front end that cannot wait
// inside a handler: what follows a notice runs only once its answer comes, and then exactly as
// when the answer comes at once.
#include "expected_design.h"

#include "fake_window.h"
#include "settable_random.h"
#include "set_clock.h"

#include "game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::Control;
using game::NoticeButton;
using testing_support::FakeWindow;

// A game on its window, started up, every draw the same.
struct Played {
    Played()
    {
        window.setEvents(game);
        game.load();
    }

    // A game at Ľahká, hit once and then left until its countdown runs out.
    void toTheGameOver()
    {
        game.click(Control::mnuLahka);
        window.advance(1);
        game.click(Control::bafo);
        window.advance(1000);
    }

    FakeWindow window;
    testing_support::SettableRandom random{0.5f};
    testing_support::SetClock clock{"14:05:09", "28.03.2004"};
    game::Game game{window, random, clock};
};

class AnsweredLater : public ::testing::Test, protected Played {
protected:
    AnsweredLater() { window.holdsNotices = true; }
};

// Everything the window saw from the first notice on, but the held answers.
std::vector<std::string> fromTheNotice(const FakeWindow& window, const std::string& title)
{
    std::vector<std::string> lines;
    bool seen = false;
    for (const std::string& line : window.log()) {
        seen = seen || line == "notice " + title;
        if (seen && line.rfind("answer ", 0) != 0)
            lines.push_back(line);
    }
    return lines;
}

TEST_F(AnsweredLater, TheGameEndsOnlyOnceTheGameOverNoticeIsAnswered)
{
    toTheGameOver();
    ASSERT_EQ(window.heldNotices(), 1u);
    EXPECT_EQ(fromTheNotice(window, expected::gameOverTitle),
              std::vector<std::string>{"notice " + expected::gameOverTitle});
    // Behind the open notice the game stands as it ended: the face, the menus, the best score.
    EXPECT_FALSE(window.isEnabled(Control::mnuStart));
    EXPECT_EQ(window.caption(Control::Label2), expected::bestScore(0));
    EXPECT_TRUE(game.state().hraBezi);

    ASSERT_TRUE(window.answerHeldNotice());
    EXPECT_TRUE(window.isEnabled(Control::mnuStart));
    EXPECT_EQ(window.caption(Control::Label2), expected::bestScore(1));
    EXPECT_FALSE(game.state().hraBezi);

    // And then the window sees what it sees when the answer comes at once.
    Played atOnce;
    atOnce.toTheGameOver();
    EXPECT_EQ(fromTheNotice(window, expected::gameOverTitle),
              fromTheNotice(atOnce.window, expected::gameOverTitle));
}

TEST_F(AnsweredLater, TheSecondRuleComesOnlyOnceTheFirstIsAnswered)
{
    game.click(Control::mnuPravidla);
    ASSERT_EQ(window.notices.size(), 1u);
    EXPECT_EQ(window.notices[0].title, expected::firstRules.title);
    ASSERT_TRUE(window.answerHeldNotice());
    ASSERT_EQ(window.notices.size(), 2u);
    EXPECT_EQ(window.notices[1].title, expected::secondRules.title);
    ASSERT_TRUE(window.answerHeldNotice());
    EXPECT_FALSE(window.answerHeldNotice());
}

struct Leaving {
    const char* name;
    bool closeRequest; // else Koniec from the menu
    NoticeButton answer;
    int programEnds;
    bool closeRefused;
};

class LeavingAnsweredLater : public AnsweredLater, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingAnsweredLater, TheQuestionsAnswerDecidesOnlyWhenItComes)
{
    const Leaving& leaving = GetParam();
    window.answers = {leaving.answer};
    if (leaving.closeRequest)
        game.unload();
    else
        game.click(Control::mnuKoniec);
    EXPECT_EQ(window.programEnds, 0);
    EXPECT_FALSE(window.closeRefused);
    ASSERT_TRUE(window.answerHeldNotice());
    EXPECT_EQ(window.programEnds, leaving.programEnds);
    EXPECT_EQ(window.closeRefused, leaving.closeRefused);
}

INSTANTIATE_TEST_SUITE_P(Answers, LeavingAnsweredLater,
                         ::testing::Values(Leaving{"KoniecYes", false, NoticeButton::Yes, 1, false},
                                           Leaving{"KoniecNo", false, NoticeButton::No, 0, false},
                                           Leaving{"CloseYes", true, NoticeButton::Yes, 0, false},
                                           Leaving{"CloseNo", true, NoticeButton::No, 0, true}),
                         [](const ::testing::TestParamInfo<Leaving>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
