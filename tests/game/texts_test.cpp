// Every text of the game and of its notices, compared whole, from the one table below: the
// remarks of the info line, the notices' texts and titles, the captions and tooltips that the
// game writes, the design's captions and the menus. Written exactly as the spec quotes them,
// its typos too ("sekudnu", "inforácie" and the like are the game's own words).
#include "support/fake_window.h"

#include "game/clock_texts.h"
#include "game/game.h"
#include "game/random_source.h"
#include "game/window_design.h"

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

// ---- The table ----------------------------------------------------------------------------

const std::array<std::string, 5> greetings = {
    "Čo nehráš? Klikni na Hra/Nová hra a hraj :)!",
    "Stačí klik na Hra/Nová hra a vybrať obtiaž.",
    "No tak sa pusti do hrania...",
    "Vítam ťa v hre Bafík!",
    "Tu sa budú zobrazovať iba dôležité hlášky :).",
};

// The start remarks; the third is the difficulty's own.
const std::array<std::string, 4> startRemarks = {
    "No tak klikaj až sa uklikáš :)...",
    "Hraj ako len dokážeš.",
    "",
    "Vidím, že ťa to baví :)...",
};

struct DifficultyTexts {
    Control item;
    std::string word;
    std::string caption;
    std::string startRemark;
    int limit;
};

const std::array<DifficultyTexts, 3> difficulties = {{
    {Control::mnuLahka, "ľahkú", "Obtiažnosť: ľahká", "Snaž sa prekonať svoje naj skóre.", 1000},
    {Control::mnuStredna, "strednú", "Obtiažnosť: stredná", "Prekonaj svoje naj skóre!", 900},
    {Control::mnuTazka, "ťažkú", "Obtiažnosť: ťažká", "Prekonaj svoje naj skóre!", 700},
}};

const std::array<std::string, 5> closingRemarks = {
    "Čo nehráš? Klikni na Hra/Nová hra a hraj :)!",
    "Skús prekonať naj skóre a hraj znova :).",
    "Stačí klik na Hra/Nová hra a vybrať obtiaž.",
    "No tak sa pusti znova do hrania...",
    "Vidím, že ťa to baví :)...",
};

const std::array<std::string, 4> pauseRemarks = {
    "Fuj, iba padavky potrebujú pauzu :)!",
    "Pauza? Akože ti si čo myslíš? Veď hraj!",
    "Klikni na nápis Pauza pre pokračovanie v hre.",
    "Tak teraz si nachvíľu oddýchni :)...",
};

const std::array<std::string, 4> resumeRemarks = {
    "No tak klikaj až sa uklikáš :)...",
    "Hraj ako len dokážeš.",
    "Prekonaj svoje naj skóre!",
    "Vidím, že ťa to baví :)...",
};

const std::string noDifficulty = "Obtiažnosť: ???";
const std::string pausing = "Pokračovať";
const std::string resuming = "Pauza";

const Notice quitQuestion{"Si si istý, že chceš skončiť túto hru?", "Koniec?", NoticeKind::Question};
const Notice firstRules{
    "Pravidlá:\rV hre sa máš snažiť čo najviac krát kliknúť na bafík za čo dostávaš body, čiže máš "
    "získať čo najväčší počet bodov. Túto hru sa môžeš hrať až kým ťa prestane baviť, teda "
    "donekonečna.",
    "Pravidlá", NoticeKind::Information};
const Notice secondRules{
    "A ešte niečo:\rNa to, aby si trafil bafík máš 1 sekudnu pri ľahkej obtiažnosti, ale postupne "
    "s väčšou obtiažnosťou sa tento čas skracuje. Dúfam, že ti je všetko jasné. Tak sa pusť do "
    "hrania! Enjoy!",
    "Ešte niečo", NoticeKind::Information};
// The wording of these two is the implementer's (spec, Part 4.1); these are the game's.
const Notice credits{"© Ján Vzorový, Kvak 2004", "© Kvak", NoticeKind::Information};
const Notice web{"Navštív stránky Kvak na adrese example.org, kde si môžeš stiahnuť ďalšie hry.",
                 "example.org", NoticeKind::Information};

Notice gameOver(int score, bool beaten)
{
    return {"Nestihol si trafiť bafo! Získal si skóre: " + std::to_string(score)
                + (beaten ? " a prekonal si tým najlepšie skóre." : ", ale neprekonal si najlepšie skóre."),
            "Prehral si", NoticeKind::Information};
}

// The captions of the design, as the window is created.
const std::map<Control, std::string> designCaptions = {
    {Control::Label3, ""},
    {Control::Label4, ""},
    {Control::Label8, "Obtiažnosť: stredná"},
    {Control::Label1, "Skóre: "},
    {Control::Label2, "Naj skóre: "},
    {Control::Label5, "Na obt: žiadnu"},
    {Control::lblPauza, "Pauza"},
    {Control::lblPauza2, "Pauza"},
    {Control::Label6, "© Kvak 2004"},
    {Control::lblInfo, ""},
    {Control::Label7, "example.org"},
};

// The menus, each item by its design name, in their order; "-" is a separator.
const std::vector<std::pair<std::string, std::string>> menuCaptions = {
    {"Hra", "Hra"},           {"mnuStart", "Nová h&ra"}, {"mnu", "Vyber si obtiažnosť:"},
    {"o", "-"},               {"mnuLahka", "Ľ&ahká"},    {"mnuStredna", "&Stredná"},
    {"mnuTazka", "Ťaž&ká"},   {"mnuPauza", "&Pauza"},    {"o1", "-"},
    {"mnuKoniec", "&Koniec"}, {"About", "O hre"},        {"mnuPravidla", "P&ravidlá"},
    {"o2", "-"},              {"mnuAbout", "&About"},
};

const std::string windowCaption = "Bafík";

// ---- The game, driven to each text --------------------------------------------------------

// Every draw gives the same r, which the test sets before the draw that picks a text.
class SameDraws : public game::RandomSource {
public:
    float next() override { return r; }
    // The r that picks the number index of a draw of n numbers from 0.
    void pick(int index, int n) { r = static_cast<float>((index + 0.5) / n); }

    float r = 0.5f;
};

class StoppedClock : public game::ClockTexts {
public:
    std::string timeText() override { return "14:05:09"; }
    std::string dateText() override { return "28.03.2004"; }
};

class Texts : public ::testing::Test {
protected:
    Texts() { window.setEvents(game); }

    void start(const DifficultyTexts& difficulty, int remark = 0)
    {
        random.pick(remark, 4);
        game.click(difficulty.item);
        window.advance(1);
    }

    // One hit, and the countdown runs out.
    void hitOnceAndMiss(const DifficultyTexts& difficulty, int closing = 0)
    {
        game.click(Control::bafo);
        random.pick(closing, 5);
        window.advance(difficulty.limit);
    }

    FakeWindow window;
    SameDraws random;
    StoppedClock clock;
    game::Game game{window, random, clock};
};

TEST_F(Texts, TheDesignCaptions)
{
    EXPECT_EQ(game::design::caption, windowCaption);
    for (const auto& [control, caption] : designCaptions)
        EXPECT_EQ(window.caption(control), caption) << game::name(control);
    std::vector<std::pair<std::string, std::string>> menus;
    for (const game::MenuDesign& row : game::design::menus()) {
        menus.emplace_back(row.name, row.caption);
        if (row.control) {
            EXPECT_EQ(window.caption(*row.control), row.caption) << row.name;
        }
    }
    EXPECT_EQ(menus, menuCaptions);
}

TEST_F(Texts, EachGreetingAndWhatStartUpWrites)
{
    for (std::size_t greeting = 0; greeting < greetings.size(); ++greeting) {
        FakeWindow fresh;
        random.pick(int(greeting), 5);
        game::Game started{fresh, random, clock};
        started.load();
        EXPECT_EQ(fresh.caption(Control::lblInfo), greetings.at(greeting));
        EXPECT_EQ(fresh.caption(Control::Label1), "Skóre: 0");
        EXPECT_EQ(fresh.caption(Control::Label2), "Naj skóre: 0");
        EXPECT_EQ(fresh.caption(Control::Label3), "14:05:09");
        EXPECT_EQ(fresh.caption(Control::Label4), "28.03.2004");
        EXPECT_EQ(fresh.caption(Control::Label8), noDifficulty);
        EXPECT_EQ(fresh.caption(Control::Label5), "Na obt: žiadnu");
        EXPECT_EQ(fresh.toolTip(Control::Label1), "Skóre: 0");
        EXPECT_EQ(fresh.toolTip(Control::Label2), "Najlepšie skóre: 0");
        EXPECT_EQ(fresh.toolTip(Control::Label3), "Čas: 14:05:09");
        EXPECT_EQ(fresh.toolTip(Control::Label4), "Dátum: 28.03.2004");
        EXPECT_EQ(fresh.toolTip(Control::Label5), "Na obtiažnosť: žiadnu");
        EXPECT_EQ(fresh.toolTip(Control::Label8), noDifficulty);
    }
}

TEST_F(Texts, EachStartRemarkAtEachDifficulty)
{
    game.load();
    for (const DifficultyTexts& difficulty : difficulties)
        for (int remark = 0; remark < 4; ++remark) {
            start(difficulty, remark);
            EXPECT_EQ(window.caption(Control::lblInfo),
                      remark == 2 ? difficulty.startRemark : startRemarks.at(std::size_t(remark)));
            EXPECT_EQ(window.caption(Control::Label8), difficulty.caption);
            EXPECT_EQ(window.toolTip(Control::Label8), difficulty.caption);
            EXPECT_EQ(window.caption(Control::Label1), "Skóre: 0");
            hitOnceAndMiss(difficulty);
        }
}

TEST_F(Texts, EachPauseAndResumeRemarkAndTheMenuItem)
{
    game.load();
    start(difficulties[1]);
    for (int remark = 0; remark < 4; ++remark) {
        random.pick(remark, 4);
        game.click(Control::mnuPauza);
        EXPECT_EQ(window.caption(Control::lblInfo), pauseRemarks.at(std::size_t(remark)));
        EXPECT_EQ(window.caption(Control::mnuPauza), pausing);
        game.click(Control::mnuPauza);
        EXPECT_EQ(window.caption(Control::lblInfo), resumeRemarks.at(std::size_t(remark)));
        EXPECT_EQ(window.caption(Control::mnuPauza), resuming);
    }
}

TEST_F(Texts, TheScoreAndTheGameOver)
{
    game.load();
    const DifficultyTexts& easy = difficulties[0];
    const DifficultyTexts& hard = difficulties[2];
    for (int closing = 0; closing < 5; ++closing) {
        window.notices.clear();
        // Every second game, at Ľahká, beats the best score by one; the others, at Ťažká, match it.
        const int hits = 1 + closing / 2;
        const bool beaten = closing % 2 == 0;
        start(closing % 2 == 0 ? easy : hard);
        for (int hit = 1; hit < hits; ++hit) {
            game.click(Control::bafo);
            EXPECT_EQ(window.caption(Control::Label1), "Skóre: " + std::to_string(hit));
            window.advance(1);
        }
        hitOnceAndMiss(closing % 2 == 0 ? easy : hard, closing);
        EXPECT_EQ(window.caption(Control::Label1), "Skóre: " + std::to_string(hits));
        ASSERT_EQ(window.notices.size(), 1u);
        EXPECT_EQ(window.notices.front(), gameOver(hits, beaten));
        EXPECT_EQ(window.caption(Control::lblInfo), closingRemarks.at(std::size_t(closing)));
        EXPECT_EQ(window.caption(Control::Label8), noDifficulty);
        EXPECT_EQ(window.toolTip(Control::Label8), noDifficulty);
        EXPECT_EQ(window.caption(Control::Label2), "Naj skóre: " + std::to_string(1 + closing / 2));
        EXPECT_EQ(window.caption(Control::Label5), "Na obt: ľahkú");
    }
    // The hover text names the latest game's difficulty, the caption the best score's.
    start(hard);
    game.mouseMove(Control::Label5);
    EXPECT_EQ(window.toolTip(Control::Label5), "Na obtiažnosť: ťažkú");
    EXPECT_EQ(window.caption(Control::Label5), "Na obt: ľahkú");
}

TEST_F(Texts, TheNoticesOfTheMenusAndTheMakersLabels)
{
    window.answers = {NoticeButton::No};
    game.click(Control::mnuKoniec);
    game.click(Control::mnuPravidla);
    game.click(Control::Label6);
    game.click(Control::Label7);
    EXPECT_EQ(window.notices, (std::vector<Notice>{quitQuestion, firstRules, secondRules, credits, web}));
}

} // namespace
