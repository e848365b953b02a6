// Every text of the game and of its notices, whole, in one table: the remarks of the info line,
// the notices' texts and titles, the captions and tooltips that the game writes, the design's
// captions and the menus. Written letter for letter as designed, misspellings too, which the
// game's sources mark where they write them: "sekudnu", "čo najviac krát", "donekonečna",
// "nachvíľu", "obtiažnosť" (the design's spelling throughout), "vybrať obtiaž." (cut short) and
// "Akože ti si čo myslíš?" (its word order). texts_test.cpp compares each with what the game
// writes; the tests of the remarks' draws take theirs from here.
#pragma once

#include "controls.h"
#include "notice.h"

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace expected {

using game::Control;
using game::Notice;
using game::NoticeKind;

inline const std::array<std::string, 5> greetings = {
    "Čo nehráš? Klikni na Hra/Nová hra a hraj :)!",
    "Stačí klik na Hra/Nová hra a vybrať obtiaž.",
    "No tak sa pusti do hrania...",
    "Vítam ťa v hre Bafík!",
    "Tu sa budú zobrazovať iba dôležité hlášky :).",
};

// The start remarks; the third is the difficulty's own.
inline const std::array<std::string, 4> startRemarks = {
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

// A parameterised test's cases are named by the difficulty's menu item.
inline void PrintTo(const DifficultyTexts& difficulty, std::ostream* out)
{
    *out << game::name(difficulty.item);
}

inline const std::array<DifficultyTexts, 3> difficulties = {{
    {Control::mnuLahka, "ľahkú", "Obtiažnosť: ľahká", "Snaž sa prekonať svoje naj skóre.", 1000},
    {Control::mnuStredna, "strednú", "Obtiažnosť: stredná", "Prekonaj svoje naj skóre!", 900},
    {Control::mnuTazka, "ťažkú", "Obtiažnosť: ťažká", "Prekonaj svoje naj skóre!", 700},
}};

inline const std::array<std::string, 5> closingRemarks = {
    "Čo nehráš? Klikni na Hra/Nová hra a hraj :)!",
    "Skús prekonať naj skóre a hraj znova :).",
    "Stačí klik na Hra/Nová hra a vybrať obtiaž.",
    "No tak sa pusti znova do hrania...",
    "Vidím, že ťa to baví :)...",
};

inline const std::array<std::string, 4> pauseRemarks = {
    "Fuj, iba padavky potrebujú pauzu :)!",
    "Pauza? Akože ti si čo myslíš? Veď hraj!",
    "Klikni na nápis Pauza pre pokračovanie v hre.",
    "Tak teraz si nachvíľu oddýchni :)...",
};

inline const std::array<std::string, 4> resumeRemarks = {
    "No tak klikaj až sa uklikáš :)...",
    "Hraj ako len dokážeš.",
    "Prekonaj svoje naj skóre!",
    "Vidím, že ťa to baví :)...",
};

inline const std::string noDifficulty = "Obtiažnosť: ???";
inline const std::string pausing = "Pokračovať";
inline const std::string resuming = "Pauza";

inline const Notice quitQuestion{"Si si istý, že chceš skončiť túto hru?", "Koniec?",
                                 NoticeKind::Question};
inline const Notice firstRules{
    "Pravidlá:\rV hre sa máš snažiť čo najviac krát kliknúť na bafík za čo dostávaš body, čiže máš "
    "získať čo najväčší počet bodov. Túto hru sa môžeš hrať až kým ťa prestane baviť, teda "
    "donekonečna.",
    "Pravidlá", NoticeKind::Information};
inline const Notice secondRules{
    "A ešte niečo:\rNa to, aby si trafil bafík máš 1 sekudnu pri ľahkej obtiažnosti, ale postupne "
    "s väčšou obtiažnosťou sa tento čas skracuje. Dúfam, že ti je všetko jasné. Tak sa pusť do "
    "hrania! Enjoy!",
    "Ešte niečo", NoticeKind::Information};
// The wording of these two was the game's own choice: these are its words.
inline const Notice credits{"© Ján Vzorový, Kvak 2004", "© Kvak", NoticeKind::Information};
inline const Notice web{
    "Navštív stránky Kvak na adrese example.org, kde si môžeš stiahnuť ďalšie hry.", "example.org",
    NoticeKind::Information};

inline Notice gameOver(int score, bool beaten)
{
    return {"Nestihol si trafiť bafo! Získal si skóre: " + std::to_string(score)
                + (beaten ? " a prekonal si tým najlepšie skóre."
                          : ", ale neprekonal si najlepšie skóre."),
            "Prehral si", NoticeKind::Information};
}

// The captions of the design, as the window is created.
inline const std::map<Control, std::string> designCaptions = {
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
inline const std::vector<std::pair<std::string, std::string>> menuCaptions = {
    {"Hra", "Hra"},
    {"mnuStart", "Nová h&ra"},
    {"mnu", "Vyber si obtiažnosť:"},
    {"o", "-"},
    {"mnuLahka", "Ľ&ahká"},
    {"mnuStredna", "&Stredná"},
    {"mnuTazka", "Ťaž&ká"},
    {"mnuPauza", "&Pauza"},
    {"o1", "-"},
    {"mnuKoniec", "&Koniec"},
    {"About", "O hre"},
    {"mnuPravidla", "P&ravidlá"},
    {"o2", "-"},
    {"mnuAbout", "&About"},
};

inline const std::string windowCaption = "Bafík";

} // namespace expected
