/*
 * Lists the sidebar sections and ties each one to a name and to the text key and icon of its row.
 * The enum, the name pairs and the rows are separate lists, so a new section has to be added to
 * all three. The tables are constexpr, and a row is found by a plain scan.
 */
#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// The five sidebar sections, in sidebar order. Never stored.
enum class DesktopSection {
    home,
    tournaments,
    statistics,
    history,
    settings,
};

template <>
struct EnumCases<DesktopSection> {
    static constexpr std::string_view typeName = "DesktopSection";
    static constexpr std::array values{
        std::pair{DesktopSection::home, std::string_view{"home"}},
        std::pair{DesktopSection::tournaments, std::string_view{"tournaments"}},
        std::pair{DesktopSection::statistics, std::string_view{"statistics"}},
        std::pair{DesktopSection::history, std::string_view{"history"}},
        std::pair{DesktopSection::settings, std::string_view{"settings"}},
    };
};

// The sidebar row of a section: its text key and its icon.
struct DesktopSectionRow {
    DesktopSection section;
    // Both views own nothing; the rows below point them at string literals, which live as long as
    // the program.
    std::string_view textKey;
    std::string_view iconName;
};

inline constexpr std::array desktopSectionRows{
    DesktopSectionRow{DesktopSection::home, "tab_home", "house.fill"},
    DesktopSectionRow{DesktopSection::tournaments, "tab_tournaments", "trophy.fill"},
    DesktopSectionRow{DesktopSection::statistics, "tab_statistics", "chart.bar.fill"},
    DesktopSectionRow{DesktopSection::history, "match_history", "clock.fill"},
    DesktopSectionRow{DesktopSection::settings, "tab_settings", "gearshape.fill"},
};

constexpr const DesktopSectionRow& desktopSectionRow(DesktopSection section)
{
    for (const auto& row : desktopSectionRows) {
        if (row.section == section) return row;
    }
    // Only a section without a row gets here. It receives the home row, so the returned reference
    // is valid in any case.
    return desktopSectionRows.front();
}

} // namespace oxbeam
