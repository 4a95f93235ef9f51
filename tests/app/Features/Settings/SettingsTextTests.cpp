/*
 * Checks the fixed texts of the settings screen and the backup messages without opening a window.
 * Version lines are compared for ordinary and extreme values, and choices are checked together
 * with their labels and positions.
 */
#include "Features/Settings/BackupFile.h"
#include "Features/Settings/SettingsText.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <limits>

namespace oxbeam::testing {
namespace {

TEST(SettingsText, VersionLineShowsTheBuildInDecimal)
{
    struct Case {
        QString version;
        std::int64_t build;
        QString line;
    };
    // The version is inserted as it stands, so "v2" becomes "vv2" and an empty one leaves a lone
    // "v". The largest 64-bit build number shows that nothing is narrowed on the way.
    const Case cases[] = {
        {"1.4.0", 42, "Текущая версия: v1.4.0 (Build 42)"},
        {"", 1, "Текущая версия: v (Build 1)"},
        {"v2", -7, "Текущая версия: vv2 (Build -7)"},
        {"1.0.0", std::numeric_limits<std::int64_t>::max(), "Текущая версия: v1.0.0 (Build 9223372036854775807)"},
    };
    for (const Case& c : cases) EXPECT_EQ(SettingsText::versionLine(c.version, c.build), c.line);
}

TEST(SettingsText, ChoicesInTheirShownOrder)
{
    QStringList themes;
    for (auto theme : SettingsText::themeChoices) themes << SettingsText::themeLabel(theme);
    EXPECT_EQ(themes, QStringList({"Dark", "Light", "System"}));
    QStringList languages;
    for (auto language : SettingsText::languageChoices) languages << SettingsText::languageLabel(language);
    EXPECT_EQ(languages, QStringList({"Русский", "English", "Türkçe"}));
    EXPECT_EQ(SettingsText::themeIndex(AppThemePreference::system), 2);
    EXPECT_EQ(SettingsText::languageIndex(AppLanguageCode::ru), 0);
    // A value outside the enum has no position and gives -1 instead of a valid index.
    EXPECT_EQ(SettingsText::themeIndex(static_cast<AppThemePreference>(99)), -1);
}

TEST(BackupFile, ExportMessageNamesOnlyTheFile)
{
    // Only the part after the last slash is shown; spaces and Cyrillic letters in it are kept.
    EXPECT_EQ(BackupFile::exportedMessage("/home/a/backups/OxbeamBackup.json"), "Экспортировано в OxbeamBackup.json");
    EXPECT_EQ(BackupFile::exportedMessage("/tmp/Копия 1.json"), "Экспортировано в Копия 1.json");
    EXPECT_EQ(BackupFile::importedMessage(), "Данные успешно импортированы");
}

} // namespace
} // namespace oxbeam::testing
