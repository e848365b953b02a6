// A game, end to end: starting at a difficulty, the face and its hits, the countdown and the
// game over, the best score, and pause and resume — with every random draw scripted.
#include "expected_design.h"

#include "fake_clock_texts.h"
#include "fake_window.h"
#include "scripted_random.h"

#include "game.h"

#include <gtest/gtest.h>

#include <ostream>
#include <array>
#include <string>

namespace {

using game::Control;
using game::NoticeKind;
using game::Timer;
using testing_support::FakeClockTexts;
using testing_support::FakeWindow;
using testing_support::ScriptedRandom;

// Scripted values for the two-way picture draw: 0 puts Image1 on the face and 1 puts Image2, as
// the whole-game test checks through pictureOf.
constexpr int neutralFace = 0;
constexpr int smiley = 1;

using Level = expected::DifficultyTexts;
// Some scenarios below write the limits as plain numbers, 1000 ms for easy, 900 for medium and 700
// for hard, so a change to the table must be followed there.
const Level& easy = expected::difficulties[0];
const Level& medium = expected::difficulties[1];
const Level& hard = expected::difficulties[2];

// Starts from a loaded, idle game. The helpers script their draws just before the event that uses
// them, so a handler that draws too few values fails inside the helper and not somewhere later in
// the scenario.
class Play : public ::testing::Test {
protected:
    // Scripts the nine draws of load() in the order they are taken: three cloud positions, wind
    // direction, three speeds, wind interval and greeting.
    Play()
    {
        window.setEvents(game);
        for (int i = 0; i < 3; ++i)
            random.willDraw(5000, 0, 100);
        // Direction 0 is wind to the right, which is why the three speeds that follow start at 1
        // and not at -20.
        random.willDraw(2, 0, 0);
        for (int i = 0; i < 3; ++i)
            random.willDraw(20, 1, 5);
        // The longest wind, so that no scenario here meets a wind change and its draws.
        random.willDraw(10001, 3000, 13000);
        random.willDraw(5, 0, 0);
        game.load();
        // Drops the lines written by load(), so a later look at the log sees only what the
        // scenario caused.
        window.clearLog();
    }

    // Each step scripts exactly the draws its handler is allowed, and checks it took them all.
    void start(const Level& level, int picture = smiley, int remark = 0)
    {
        // The picture is drawn before the remark; swapping these two lines would hand each value
        // to the wrong draw.
        random.willDraw(2, 0, picture);
        random.willDraw(4, 0, remark);
        game.click(level.item);
        EXPECT_TRUE(random.exhausted());
    }

    // Valid positions are 0 to 5759 for x and 1680 to 2879 for y, since the draws cover 5760
    // values from 0 and 1200 from 1680. The call also spends one millisecond, which comes off a
    // countdown already running.
    void placeAt(int x, int y)
    {
        random.willDraw(5760, 0, x);
        random.willDraw(1200, 1680, y);
        window.advance(1);
        EXPECT_TRUE(random.exhausted());
    }

    // Draws the next picture but lets no time pass: the face is hidden afterwards and returns only
    // with the next placeAt().
    void hit(int picture = smiley)
    {
        random.willDraw(2, 0, picture);
        game.click(Control::bafo);
        EXPECT_TRUE(random.exhausted());
    }

    void hitAndPlace(int picture = smiley)
    {
        hit(picture);
        placeAt(2000, 2000);
    }

    // Lets the countdown run out; the notice is answered at once.
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the time first, as the game runs it
    void missAfter(int milliseconds, int remark = 0)
    {
        // The closing remark is the only draw allowed in this wait. If the countdown does not run
        // out, the draw stays unused and the exhausted check fails.
        random.willDraw(5, 0, remark);
        window.advance(milliseconds);
        EXPECT_TRUE(random.exhausted());
    }

    // The same menu item pauses and resumes, and both ways take one remark out of four, so a
    // second call resumes the game.
    void pauseFromMenu(int remark = 0)
    {
        random.willDraw(4, 0, remark);
        game.click(Control::mnuPauza);
        EXPECT_TRUE(random.exhausted());
    }

    // A whole game that ends with this score.
    void playGame(const Level& level, int score)
    {
        // The score must be at least 1: the countdown starts with a hit, so with 0 the wait below
        // would end nothing.
        start(level);
        placeAt(1000, 2000);
        for (int i = 0; i < score; ++i)
            hitAndPlace();
        // The last placement has already used one millisecond of the limit, so this wait runs one
        // past the end, which does no harm because the countdown is off by then.
        missAfter(level.limit);
    }

    // Gives an empty text when no notice came, so a comparison fails normally where back() on an
    // empty list would be undefined.
    std::string lastNoticeText() const
    {
        return window.notices.empty() ? std::string() : window.notices.back().text;
    }

    // Members are built in this order and the game is handed the other three, so it has to stay
    // last.
    FakeWindow window;
    ScriptedRandom random;
    FakeClockTexts clock;
    game::Game game{window, random, clock};
};

class EachLevel : public Play, public ::testing::WithParamInterface<Level> {};

// Plays two hits at the given level, checking the window after the start, after the first hit and
// after the game over.
TEST_P(EachLevel, AWholeGameFromItsStartToTheGameOverNotice)
{
    const Level level = GetParam();
    start(level, neutralFace, 2);

    EXPECT_EQ(window.caption(Control::Label1), expected::score(0));
    EXPECT_EQ(window.caption(Control::Label8), level.caption);
    EXPECT_EQ(window.toolTip(Control::Label8), level.caption);
    EXPECT_EQ(window.caption(Control::lblInfo), level.startRemark);
    EXPECT_EQ(window.pictureOf(Control::bafo), Control::Image1);
    EXPECT_EQ(game.state().obtiaznost, level.word);
    EXPECT_TRUE(game.state().hraBezi);
    EXPECT_FALSE(window.isVisible(Control::Label3));
    EXPECT_FALSE(window.isVisible(Control::Label4));
    EXPECT_FALSE(window.isEnabled(Control::mnuStart));
    EXPECT_TRUE(window.isEnabled(Control::mnuPauza));
    EXPECT_TRUE(window.isEnabled(Control::bafo));
    EXPECT_FALSE(window.isVisible(Control::bafo));
    // The countdown is not started: the first face has no time limit.
    EXPECT_FALSE(window.isTimerEnabled(Timer::Timer2));
    // The interval is still 0 here because no hit has set a limit yet; the hit below sets it to
    // the level's.
    EXPECT_EQ(window.timerInterval(Timer::Timer2), 0);

    // The highest position the two draws can give; the placement after the hit uses the lowest, 0
    // and 1680.
    placeAt(5759, 2879);
    EXPECT_TRUE(window.isVisible(Control::bafo));
    EXPECT_EQ(window.left(Control::bafo), 5759);
    EXPECT_EQ(window.top(Control::bafo), 2879);
    EXPECT_FALSE(window.isTimerEnabled(Timer::Timer1));
    // Far longer than any of the three limits, so a countdown started too early would show its
    // notice here.
    window.advance(8000);
    EXPECT_TRUE(window.notices.empty());

    hit(smiley);
    EXPECT_EQ(window.caption(Control::Label1), expected::score(1));
    EXPECT_EQ(window.pictureOf(Control::bafo), Control::Image2);
    EXPECT_FALSE(window.isVisible(Control::bafo));
    EXPECT_EQ(window.timerInterval(Timer::Timer2), level.limit);
    EXPECT_EQ(window.nextTick(Timer::Timer2), window.now() + level.limit);
    placeAt(0, 1680);

    // A hit a millisecond before the limit keeps the game; the full limit then ends it.
    window.advance(level.limit - 2);
    // For medium, 1 ms of placement and 898 of waiting make 899 of 900, so this hit comes with one
    // millisecond left and restarts the limit.
    hitAndPlace(neutralFace);
    EXPECT_TRUE(window.notices.empty());
    // One millisecond went to the placement in hitAndPlace(), so limit - 1 lands exactly on the
    // end of the countdown.
    missAfter(level.limit - 1, 3);

    ASSERT_EQ(window.notices.size(), 1u);
    EXPECT_EQ(window.notices.front(), expected::gameOver(2, true));
    EXPECT_EQ(game.state().najSkore, 2);
    EXPECT_EQ(window.caption(Control::Label2), expected::bestScore(2));
    EXPECT_EQ(window.caption(Control::Label5), expected::bestDifficulty(level.word));
    EXPECT_EQ(window.caption(Control::lblInfo), expected::closingRemarks[3]);
    EXPECT_EQ(window.caption(Control::Label8), expected::noDifficulty);
    EXPECT_EQ(window.toolTip(Control::Label8), expected::noDifficulty);
    // The final score stays until the next game.
    EXPECT_EQ(window.caption(Control::Label1), expected::score(2));
    EXPECT_TRUE(window.isVisible(Control::Label3));
    EXPECT_TRUE(window.isVisible(Control::Label4));
    EXPECT_FALSE(window.isVisible(Control::bafo));
    EXPECT_FALSE(window.isEnabled(Control::bafo));
    EXPECT_TRUE(window.isEnabled(Control::mnuStart));
    EXPECT_FALSE(window.isEnabled(Control::mnuPauza));
    EXPECT_FALSE(window.isTimerEnabled(Timer::Timer2));
    // Game over stops the timer but leaves its interval, which a resume early in the next game
    // then runs with.
    EXPECT_EQ(window.timerInterval(Timer::Timer2), level.limit);
    EXPECT_FALSE(game.state().hraBezi);
    // Hits change the score's caption, never its tooltip.
    EXPECT_EQ(window.toolTip(Control::Label1), expected::score(0));
    EXPECT_EQ(window.toolTip(Control::Label2), expected::bestScoreToolTip(0));
}

// The suffix of a test name comes from the level's menu item; GoogleTest needs these to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Levels, EachLevel, ::testing::Values(easy, medium, hard),
                         [](const auto& level) {
                             return std::string(game::name(level.param.item));
                         });

TEST_F(Play, TheGameOverNoticeComesBeforeAnyChangeAndTicksDuringItCannotEndTheGameTwice)
{
    start(medium);
    placeAt(3000, 2000);
    hit();
    // The countdown runs out while the next face is still up.
    placeAt(100, 1700);
    // Runs while the notice is still unanswered, so it sees the window and the state as they were
    // before the game over is carried out.
    window.whileNoticeOpen = [&] {
        window.whileNoticeOpen = nullptr;
        EXPECT_EQ(game.state().najSkore, 0);
        EXPECT_EQ(window.caption(Control::Label2), expected::bestScore(0));
        EXPECT_EQ(window.caption(Control::Label1), expected::score(1));
        EXPECT_EQ(window.caption(Control::Label8), medium.caption);
        EXPECT_TRUE(window.isVisible(Control::bafo));
        EXPECT_FALSE(window.isVisible(Control::Label3));
        // The clock and the clouds go on behind the notice; the countdown is already stopped.
        const int clockReads = clock.timeReads;
        // Long enough for the 900 ms countdown to run out five more times if it were still on; the
        // count of notices after the wait would show it.
        window.advance(5000);
        EXPECT_GT(clock.timeReads, clockReads);
    };
    missAfter(900 - 1);
    EXPECT_EQ(window.notices.size(), 1u);
    EXPECT_EQ(game.state().najSkore, 1);
}

// The second game's score against a best of 2: whether the notice calls it beaten, and the best
// score that must remain.
struct Rematch {
    const char* name;
    int score;
    bool beaten;
    int bestAfter;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const Rematch& rematch, std::ostream* out) { *out << rematch.name; }

class BestScore : public Play, public ::testing::WithParamInterface<Rematch> {};

TEST_P(BestScore, OnlyAHigherScoreBeatsIt)
{
    playGame(hard, 2);
    playGame(easy, GetParam().score);

    EXPECT_EQ(lastNoticeText(), expected::gameOver(GetParam().score, GetParam().beaten).text);
    EXPECT_EQ(game.state().najSkore, GetParam().bestAfter);
    EXPECT_EQ(window.caption(Control::Label2), expected::bestScore(GetParam().bestAfter));
    // The label names the level of the best game, so it turns to easy only for the score of 3; a
    // tie at 2 leaves it at hard.
    EXPECT_EQ(window.caption(Control::Label5),
              GetParam().bestAfter > 2 ? expected::bestDifficulty(easy.word)
                                       : expected::bestDifficulty(hard.word));
}

INSTANTIATE_TEST_SUITE_P(Scores, BestScore,
                         ::testing::Values(Rematch{"higher", 3, true, 3},
                                           Rematch{"equal", 2, false, 2},
                                           Rematch{"lower", 1, false, 2}),
                         [](const auto& rematch) { return std::string(rematch.param.name); });

TEST_F(Play, ALaterGameStartsFromZeroAndKeepsTheBestScore)
{
    playGame(medium, 4);
    start(medium, neutralFace, 1);

    EXPECT_EQ(window.caption(Control::Label1), expected::score(0));
    EXPECT_EQ(window.caption(Control::Label2), expected::bestScore(4));
    EXPECT_EQ(window.caption(Control::Label5), expected::bestDifficulty(medium.word));
    EXPECT_EQ(window.caption(Control::lblInfo), expected::startRemarks[1]);
    EXPECT_EQ(game.state().skore, 0);
}

// The caption keeps the level of the best game, while the tooltip after a mouse move names the
// level last played: easy with 3 and then hard with 1 gives easy in one and hard in the other.
TEST_F(Play, ThePauseCaptionAndTheBestScoreLabelCanNameDifferentGames)
{
    game.mouseMove(Control::Label5);
    EXPECT_EQ(window.toolTip(Control::Label5), expected::noBestDifficultyToolTip);

    playGame(easy, 3);
    playGame(hard, 1);
    game.mouseMove(Control::Label5);

    EXPECT_EQ(window.caption(Control::Label5), expected::bestDifficulty(easy.word));
    EXPECT_EQ(window.toolTip(Control::Label5), expected::bestDifficultyToolTip(hard.word));
}

TEST_F(Play, PausingAndResumingFromTheMenu)
{
    start(easy);
    placeAt(1234, 2345);
    hit(neutralFace);
    placeAt(4000, 1800);
    // With the placement, 601 of the 1000 ms are gone, so a countdown that merely continued would
    // have 399 left after the resume.
    window.advance(600);

    pauseFromMenu(2);
    EXPECT_FALSE(game.state().hraBezi);
    EXPECT_FALSE(window.isTimerEnabled(Timer::Timer2));
    EXPECT_TRUE(window.isVisible(Control::Label3));
    EXPECT_TRUE(window.isVisible(Control::Label4));
    EXPECT_TRUE(window.isVisible(Control::lblPauza));
    EXPECT_TRUE(window.isVisible(Control::lblPauza2));
    EXPECT_FALSE(window.isVisible(Control::bafo));
    EXPECT_FALSE(window.isEnabled(Control::bafo));
    EXPECT_EQ(window.caption(Control::mnuPauza), expected::pausing);
    EXPECT_EQ(window.caption(Control::lblInfo), expected::pauseRemarks[2]);
    // Paused, the game cannot end however long it waits, and the face takes no clicks.
    window.advance(8000);
    // No picture draw is scripted for this click, as a disabled face must not count as hit.
    game.click(Control::bafo);
    EXPECT_TRUE(window.notices.empty());
    EXPECT_EQ(game.state().skore, 1);

    pauseFromMenu(3);
    EXPECT_TRUE(game.state().hraBezi);
    EXPECT_FALSE(window.isVisible(Control::lblPauza));
    EXPECT_FALSE(window.isVisible(Control::lblPauza2));
    EXPECT_FALSE(window.isVisible(Control::Label3));
    EXPECT_TRUE(window.isVisible(Control::bafo));
    EXPECT_TRUE(window.isEnabled(Control::bafo));
    EXPECT_EQ(window.left(Control::bafo), 4000);
    EXPECT_EQ(window.pictureOf(Control::bafo), Control::Image1);
    EXPECT_EQ(window.caption(Control::mnuPauza), expected::resuming);
    EXPECT_EQ(window.caption(Control::lblInfo), expected::resumeRemarks[3]);
    // The resume gives the full limit again.
    EXPECT_EQ(window.nextTick(Timer::Timer2), window.now() + 1000);
    missAfter(1000);
    EXPECT_EQ(window.notices.size(), 1u);
}

// Every remark of every pool, each shown for the number drawn for it.
enum class Pool { Start, Closing, Pause, Resume };

// The number is both the value scripted for the remark draw and the index of the expected text in
// its pool.
struct Remark {
    Pool pool;
    int number;
};

// The remark of that number, from the table of the game's texts; the third start remark is the
// difficulty's own, here Stredná's.
const std::string& textOf(Remark remark)
{
    const auto number = static_cast<std::size_t>(remark.number);
    switch (remark.pool) {
    case Pool::Start:
        return number == 2 ? expected::difficulties[1].startRemark
                           : expected::startRemarks.at(number);
    case Pool::Closing: return expected::closingRemarks.at(number);
    case Pool::Pause: return expected::pauseRemarks.at(number);
    case Pool::Resume: return expected::resumeRemarks.at(number);
    }
    // All four pools return above, so only a value outside the enum gets here.
    throw std::logic_error("no such pool");
}

void PrintTo(Remark remark, std::ostream* out)
{
    *out << static_cast<int>(remark.pool) << '/' << remark.number;
}

std::string remarkName(::testing::TestParamInfo<Remark> case_)
{
    // Indexed by the value of Pool, so the order must match the enum; Closing with number 4
    // becomes "Closing4".
    constexpr std::array pools{"Start", "Closing", "Pause", "Resume"};
    return pools.at(static_cast<std::size_t>(case_.param.pool))
        + std::to_string(case_.param.number);
}

class Remarks : public Play, public ::testing::WithParamInterface<Remark> {};

TEST_P(Remarks, EachNumberShowsItsRemark)
{
    const Remark& remark = GetParam();
    switch (remark.pool) {
    case Pool::Start: start(medium, smiley, remark.number); break;
    // Closing remarks need a finished game, and that needs one hit first, because the first face
    // has no time limit.
    case Pool::Closing:
        start(medium);
        placeAt(1000, 2000);
        hitAndPlace();
        missAfter(medium.limit, remark.number);
        break;
    case Pool::Pause:
        start(medium);
        placeAt(1000, 2000);
        pauseFromMenu(remark.number);
        break;
    // The first call pauses with remark 0 and the second resumes with the number under test, whose
    // text replaces the pause remark.
    case Pool::Resume:
        start(medium);
        placeAt(1000, 2000);
        pauseFromMenu();
        pauseFromMenu(remark.number);
        break;
    }
    EXPECT_EQ(window.caption(Control::lblInfo), textOf(remark));
}

// The numbers follow the size of each draw: five closing remarks, four in each other pool.
INSTANTIATE_TEST_SUITE_P( // clazy:exclude=function-args-by-value GoogleTest's own signature
    EveryPool, Remarks,
    ::testing::Values(Remark{Pool::Start, 0}, Remark{Pool::Start, 1}, Remark{Pool::Start, 2},
                      Remark{Pool::Start, 3}, Remark{Pool::Closing, 0}, Remark{Pool::Closing, 1},
                      Remark{Pool::Closing, 2}, Remark{Pool::Closing, 3}, Remark{Pool::Closing, 4},
                      Remark{Pool::Pause, 0}, Remark{Pool::Pause, 1}, Remark{Pool::Pause, 2},
                      Remark{Pool::Pause, 3}, Remark{Pool::Resume, 0}, Remark{Pool::Resume, 1},
                      Remark{Pool::Resume, 2}, Remark{Pool::Resume, 3}),
    remarkName);

TEST_F(Play, TheCaptionResumesWithoutARemarkOrADraw)
{
    start(hard);
    placeAt(10, 2000);
    pauseFromMenu(0);
    EXPECT_EQ(window.caption(Control::lblInfo), expected::pauseRemarks[0]);

    game.click(Control::lblPauza);
    // Nine draws from load(), two from the start, two from the placement and one from the pause:
    // 14, with none added by the click on the caption.
    EXPECT_EQ(random.draws, 9 + 2 + 2 + 1);
    EXPECT_TRUE(game.state().hraBezi);
    EXPECT_EQ(window.caption(Control::lblInfo), expected::pauseRemarks[0]);
    EXPECT_EQ(window.caption(Control::mnuPauza), expected::resuming);
}

// The pause falls after the hit but before the placement tick. That tick still runs while paused
// and shows the face, which stays disabled until the resume, so the click on it must not score.
TEST_F(Play, APauseBetweenAHitAndTheNextPlacementShowsTheFaceStillDisabled)
{
    start(medium);
    placeAt(10, 2000);
    hit();
    pauseFromMenu();
    placeAt(500, 2500);

    EXPECT_TRUE(window.isVisible(Control::bafo));
    EXPECT_FALSE(window.isEnabled(Control::bafo));
    game.click(Control::bafo);
    EXPECT_EQ(game.state().skore, 1);

    game.click(Control::lblPauza);
    hit();
    EXPECT_EQ(game.state().skore, 2);
}

// The resume does switch the timer on, but its interval is still 0 before any hit, and with that
// it never ticks.
TEST_F(Play, AResumeBeforeTheFirstHitOfTheFirstGameStartsNoCountdown)
{
    start(easy);
    placeAt(10, 2000);
    pauseFromMenu();
    pauseFromMenu();

    EXPECT_TRUE(window.isTimerEnabled(Timer::Timer2));
    // Kept below the 13000 ms wind interval scripted in the fixture, as a wind change would take
    // draws that are not scripted here.
    window.advance(12'000);
    EXPECT_TRUE(window.notices.empty());
}

// Starting a game does not reset the interval, so the 700 ms left by the hard game apply although
// easy allows 1000. The score of 0 then does not beat the best of 1.
TEST_F(Play, AResumeBeforeTheFirstHitOfALaterGameRunsTheLastGamesLimit)
{
    playGame(hard, 1);
    start(easy);
    placeAt(10, 2000);
    pauseFromMenu();
    pauseFromMenu();

    EXPECT_EQ(window.nextTick(Timer::Timer2), window.now() + 700);
    missAfter(700);
    EXPECT_EQ(lastNoticeText(), expected::gameOver(0, false).text);
}

TEST_F(Play, APlacementTickThatFindsTheFaceUpChangesNothing)
{
    start(easy);
    placeAt(10, 2000);
    // Placing the face switched this timer off, so the tick has to be forced; the log is cleared
    // afterwards to leave out this very call.
    window.setTimerEnabled(Timer::Timer1, true);
    window.clearLog();
    window.advance(1);

    EXPECT_TRUE(window.isTimerEnabled(Timer::Timer1));
    EXPECT_TRUE(window.log().empty());
}

TEST_F(Play, AHitWithNoKnownDifficultyKeepsTheCountdownsInterval)
{
    // Only the three words have a limit: a face enabled outside a game keeps the interval.
    window.setEnabled(Control::bafo, true);
    // The hit still draws a picture and goes through as usual; only the choice of a limit is
    // skipped.
    hit();
    EXPECT_EQ(window.timerInterval(Timer::Timer2), 0);
}

} // namespace
