/*
 * Checks the translated texts at three levels: sample texts for given languages, the built-in
 * tables as a whole, and the lookup rule itself. A lookup tries the chosen language, then English,
 * and at last returns the key. The tables are also held to one common set of keys, so adding or
 * removing a text means changing every language and the expected count.
 */
#include "Resources/L10n.h"

#include <gtest/gtest.h>

#include <set>

namespace oxbeam {
namespace {

constexpr auto languages = allCases<AppLanguageCode>();

TEST(L10n, TextsComeInTheChosenLanguage)
{
    struct Case {
        const char* key;
        AppLanguageCode lang;
        const char* expected;
    };
    // Different keys may share a text, as resume_match and continue_btn do in Russian, and
    // app_title reads the same in both languages sampled. The Turkish and Russian rows also cover
    // letters and punctuation outside ASCII.
    const Case cases[] = {
        {"tab_home", AppLanguageCode::ru, "Главная"},
        {"tab_home", AppLanguageCode::tr, "Ana Sayfa"},
        {"tab_home", AppLanguageCode::en, "Home"},
        {"bust", AppLanguageCode::tr, "BUST!"},
        {"bust", AppLanguageCode::ru, "ПЕРЕБОР!"},
        {"app_title", AppLanguageCode::ru, "Oxbeam"},
        {"app_title", AppLanguageCode::tr, "Oxbeam"},
        {"resume_match", AppLanguageCode::ru, "Продолжить"},
        {"continue_btn", AppLanguageCode::ru, "Продолжить"},
        {"resume_match", AppLanguageCode::en, "Resume Match"},
        {"mode_atc", AppLanguageCode::ru, "По кругу (1–20)"},
        {"mode_atc", AppLanguageCode::tr, "Saat Yönü (1–20)"},
        {"offline_ready", AppLanguageCode::en, "Offline-Ready • No Account Needed"},
        {"offline_ready", AppLanguageCode::ru, "Работает офлайн • Без регистрации"},
        {"tab_statistics", AppLanguageCode::tr, "İstatistik"},
        {"miss_pct", AppLanguageCode::tr, "Iska %"},
        {"no_recent_matches", AppLanguageCode::tr, "Henüz tamamlanmış maç yok."},
        {"match_history", AppLanguageCode::ru, "История матчей"},
        {"delete", AppLanguageCode::tr, "Sil"},
    };
    for (const Case& c : cases) {
        // The key is added to the message because a failure inside the loop would not otherwise
        // name its row.
        EXPECT_EQ(L10n::text(c.key, c.lang), QString::fromUtf8(c.expected)) << c.key;
    }
}

TEST(L10n, EveryTableHoldsTheSame68Keys)
{
    // A set drops repeats, so 68 is the number of distinct keys.
    std::set<std::string_view> english;
    for (const auto& [key, text] : L10n::table(AppLanguageCode::en)) english.insert(key);
    EXPECT_EQ(english.size(), 68u);
    for (AppLanguageCode lang : languages) {
        std::set<std::string_view> keys;
        for (const auto& [key, text] : L10n::table(lang)) {
            keys.insert(key);
            EXPECT_FALSE(text.empty()) << key;
        }
        // Comparing whole sets catches both a key missing from a language and one that English
        // lacks.
        EXPECT_EQ(keys, english);
    }
}

TEST(L10n, AMisspeltKeyComesBackUnchangedInEveryLanguage)
{
    for (AppLanguageCode lang : languages) {
        EXPECT_EQ(L10n::text("tab_hom", lang), QStringLiteral("tab_hom"));
        EXPECT_EQ(L10n::text("", lang), QString());
        // A key outside ASCII must come back intact too, so the fallback has to read the key as
        // UTF-8.
        EXPECT_EQ(L10n::text("Главная", lang), QStringLiteral("Главная"));
    }
}

TEST(L10n, AKeyMissingFromTheChosenTableFallsBackToEnglish)
{
    // Small tables are made by hand because the built-in ones all hold the same keys, so they
    // could never reach the fallback to English.
    const L10n::Table english{{"only_english", "English only"}, {"both", "Both"}};
    const L10n::Table russian{{"both", "Оба"}};
    EXPECT_EQ(L10n::resolve("both", &russian, english), QStringLiteral("Оба"));
    EXPECT_EQ(L10n::resolve("only_english", &russian, english), QStringLiteral("English only"));
    // Found in neither table, the key itself is the result.
    EXPECT_EQ(L10n::resolve("neither", &russian, english), QStringLiteral("neither"));
    // A null pointer stands for a language without a table, and the search then starts at English.
    EXPECT_EQ(L10n::resolve("both", nullptr, english), QStringLiteral("Both"));
}

TEST(L10n, GameModeTitles)
{
    for (AppLanguageCode lang : languages) {
        // This title is the same in every language, unlike those below.
        EXPECT_EQ(L10n::gameModeTitle(GameMode::x01, lang), QStringLiteral("X01"));
    }
    // The same text as the mode_atc key gives in Russian above, so a change to that wording has to
    // be made in both tests.
    EXPECT_EQ(L10n::gameModeTitle(GameMode::aroundTheClock, AppLanguageCode::ru), QStringLiteral("По кругу (1–20)"));
    EXPECT_EQ(L10n::gameModeTitle(GameMode::cricket, AppLanguageCode::en), QStringLiteral("Cricket"));
    EXPECT_EQ(L10n::gameModeTitle(GameMode::killer, AppLanguageCode::tr), QStringLiteral("Katil (Killer)"));
    EXPECT_EQ(L10n::gameModeTitle(GameMode::countUp, AppLanguageCode::ru), QStringLiteral("Набор очков"));
    EXPECT_EQ(L10n::gameModeTitle(GameMode::shanghai, AppLanguageCode::tr), QStringLiteral("Şanghay"));
}

} // namespace
} // namespace oxbeam
