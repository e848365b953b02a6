// What the C++ tests expect the player to see: the tests' own expected design
// (expected_design.json, which the JavaScript and Python tests read too), as the constants of
// expected::data written from it at build time, and here in the game's own types where a test
// compares them with what the game does: its notices, its difficulties' menu items, the captions
// by control.
#pragma once

#include "expected_design_data.h"

#include "controls.h"
#include "notice.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace expected {

using game::Control;
using game::Notice;
using game::NoticeKind;

namespace detail {

// The control of that name, by the design's one table of names.
inline Control control(std::string_view name)
{
    if (const auto found = game::controlNamed(name))
        return *found;
    throw std::invalid_argument("the design has no control " + std::string(name));
}

inline NoticeKind kind(std::string_view name)
{
    if (name == "Question")
        return NoticeKind::Question;
    if (name == "Information")
        return NoticeKind::Information;
    if (name == "Plain")
        return NoticeKind::Plain;
    throw std::invalid_argument("no notice kind " + std::string(name));
}

template <std::size_t size>
std::array<std::string, size> strings(const std::array<std::string_view, size>& views)
{
    std::array<std::string, size> copies;
    std::copy(views.begin(), views.end(), copies.begin());
    return copies;
}

} // namespace detail

inline const std::array greetings = detail::strings(data::remarks::greetings);
// The start remarks; the third is the difficulty's own.
inline const std::array startRemarks = detail::strings(data::remarks::start);
inline const std::array closingRemarks = detail::strings(data::remarks::closing);
inline const std::array pauseRemarks = detail::strings(data::remarks::pause);
inline const std::array resumeRemarks = detail::strings(data::remarks::resume);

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

inline const std::array<DifficultyTexts, data::difficulties.size()> difficulties = [] {
    std::array<DifficultyTexts, data::difficulties.size()> rows;
    std::transform(data::difficulties.begin(), data::difficulties.end(), rows.begin(),
                   [](const data::DifficultiesRow& row) {
                       return DifficultyTexts{detail::control(row.item), std::string(row.word),
                                              std::string(row.caption),
                                              std::string(row.startRemark), row.limit};
                   });
    return rows;
}();

inline const std::string noDifficulty{data::captions::noDifficulty};
// The pause item's caption while a game is paused, and while it runs.
inline const std::string pausing{data::captions::resumeItem};
inline const std::string resuming{data::captions::pauseItem};

inline std::string score(int points)
{
    return std::string(data::captions::score) + std::to_string(points);
}
inline std::string bestScore(int points)
{
    return std::string(data::captions::bestScore) + std::to_string(points);
}
inline std::string bestScoreToolTip(int points)
{
    return std::string(data::captions::bestScoreToolTip) + std::to_string(points);
}
inline std::string bestDifficulty(std::string_view word)
{
    return std::string(data::captions::bestDifficulty) + std::string(word);
}
inline std::string bestDifficultyToolTip(std::string_view word)
{
    return std::string(data::captions::bestDifficultyToolTip) + std::string(word);
}
inline const std::string noBestDifficulty = bestDifficulty(data::captions::noBestDifficulty);
inline const std::string noBestDifficultyToolTip =
    bestDifficultyToolTip(data::captions::noBestDifficulty);
inline std::string timeToolTip(std::string_view time)
{
    return std::string(data::captions::timeToolTip) + std::string(time);
}
inline std::string dateToolTip(std::string_view date)
{
    return std::string(data::captions::dateToolTip) + std::string(date);
}

// The notice of that name, as the game shows it.
inline Notice notice(std::string_view name)
{
    for (const data::NoticesRow& row : data::notices)
        if (row.name == name)
            return {std::string(row.text), std::string(row.title), detail::kind(row.kind)};
    throw std::invalid_argument("no notice " + std::string(name));
}

inline const Notice quitQuestion = notice("quit");
inline const Notice firstRules = notice("firstRules");
inline const Notice secondRules = notice("secondRules");
inline const Notice credits = notice("credits");
inline const Notice web = notice("web");
inline const Notice systemInfoMissing = notice("systemInfo");

inline const std::string gameOverTitle{data::gameOver::title};

inline Notice gameOver(int score, bool beaten)
{
    return {std::string(data::gameOver::scored) + std::to_string(score)
                + std::string(beaten ? data::gameOver::beaten : data::gameOver::notBeaten),
            std::string(data::gameOver::title), detail::kind(data::gameOver::kind)};
}

// The captions of the design, as the window is created.
inline const std::map<Control, std::string> designCaptions = [] {
    std::map<Control, std::string> captions;
    for (const data::window::LabelsRow& label : data::window::labels)
        captions.emplace(detail::control(label.name), label.caption);
    return captions;
}();

// A label's caption in the design, as the window is created.
inline std::string designCaption(std::string_view name)
{
    for (const data::window::LabelsRow& label : data::window::labels)
        if (label.name == name)
            return std::string(label.caption);
    throw std::invalid_argument("no label " + std::string(name));
}

// The menus, each item by its design name, in their order; "-" is a separator.
inline const std::vector<std::pair<std::string, std::string>> menuCaptions = [] {
    std::vector<std::pair<std::string, std::string>> captions;
    captions.reserve(data::window::menus.size());
    for (const data::window::MenusRow& menu : data::window::menus)
        captions.emplace_back(menu.name, menu.caption);
    return captions;
}();

// A menu item's caption in the design, its letter after the "&".
inline std::string menuCaption(std::string_view name)
{
    for (const data::window::MenusRow& menu : data::window::menus)
        if (menu.name == name)
            return std::string(menu.caption);
    throw std::invalid_argument("no menu item " + std::string(name));
}

inline const std::string windowCaption{data::window::title};

} // namespace expected
