#pragma once

// An application context on an in-memory store for the live match's widgets, and matches
// made through the engine with counting ids.

#include "AppContext.h"
#include "DesignSystem/AppPaletteEnvironment.h"
#include "DesignSystem/AppTheme.h"
#include "Engine/GameRulesEngine.h"
#include "Models/RandomSource.h"
#include "Models/UuidGenerator.h"
#include "Repositories/DesktopDataStore.h"
#include "Services/MacAppUpdater.h"

#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace oxbeam::testing {

inline Date fixtureTime(std::int64_t second)
{
    return Date{std::chrono::seconds{1'700'000'000 + second}};
}

inline Uuid fixturePlayerId(int index)
{
    Uuid id;
    id.bytes[0] = 0xBB;
    id.bytes[15] = static_cast<std::uint8_t>(index + 1);
    return id;
}

// 501, straight in, double out, one leg and one set; the other modes' usual settings.
inline GameRules fixtureRules(GameMode mode)
{
    return GameRules(mode, 501, X01InRule::straightIn, X01OutRule::doubleOut, false, 1, 1, CricketVariant::standard,
                     3, KillerActivationRule::double_, KillerDamageRule::onePerHit, KillerSelfHitRule::ignore, false,
                     AroundTheClockHitRule::any, 3, CountUpTieBreakRule::sharedWin, 7, false);
}

struct FixturePlayer {
    std::string name;
    bool isBot = false;
    BotDifficulty difficulty = BotDifficulty::club;
    std::string colorHex = "#4A90E2";
};

// A fresh match of the given players in that order.
inline MatchStateSnapshot fixtureMatch(const GameRules& rules, const std::vector<FixturePlayer>& players)
{
    std::vector<PlayerProfile> profiles;
    for (std::size_t i = 0; i < players.size(); ++i) {
        profiles.push_back(PlayerProfile{
            .id = fixturePlayerId(static_cast<int>(i)),
            .displayName = players[i].name,
            .colorHex = players[i].colorHex,
            .isBot = players[i].isBot,
            .botDifficulty = players[i].difficulty,
            .createdAt = fixtureTime(0),
        });
    }
    SequentialUuidGenerator ids(1000);
    SeededRandomSource random(7);
    return GameRulesEngine::createInitialSnapshot(fixturePlayerId(99), rules, profiles, {}, std::nullopt,
                                                  std::nullopt, fixtureTime(0), ids, random);
}

// The darts in order through the engine; each has to be accepted.
inline MatchStateSnapshot afterDarts(MatchStateSnapshot match, const std::vector<DartHit>& darts)
{
    SequentialUuidGenerator ids(5000);
    std::int64_t second = 1;
    for (const DartHit& dart : darts) match = GameRulesEngine::applyDart(dart, match, fixtureTime(second++), ids).snapshot;
    return match;
}

inline DartHit fixtureDart(std::int64_t sector, DartMultiplier multiplier)
{
    return DartHit{Uuid{}, sector, multiplier};
}

// The context every widget is built with: an in-memory store (English, dark) and an update
// service that never checks.
class BoardWidgetsFixture : public ::testing::Test {
protected:
    BoardWidgetsFixture()
        : settings_(std::make_shared<QSettings>(folder_.filePath(QStringLiteral("updater.ini")), QSettings::IniFormat)),
          store_(DesktopDataStore::Location::inMemory())
    {
        settings_->setValue(MacAppUpdater::autoCheckOnLaunchKey, false);
        settings_->setValue(MacAppUpdater::manifestUrlKey, QStringLiteral("https://127.0.0.1:9/update.json"));
        MacAppUpdaterOptions options;
        options.settings = settings_;
        options.temporaryFolder = folder_.filePath(QStringLiteral("tmp"));
        updater_ = std::make_unique<MacAppUpdater>([](const QString&) {}, options);
        context_ = std::make_unique<AppContext>(*updater_, store_);
        setLanguage(AppLanguageCode::en);
    }

    AppContext& context() { return *context_; }

    void setLanguage(AppLanguageCode lang)
    {
        AppSettingsModel settings = context_->settings();
        settings.languageCode = lang;
        context_->setSettings(settings);
    }

    // The theme as the root view sets it: on the context and on the window it is shown in.
    void setTheme(AppThemePreference preference, QWidget* window = nullptr)
    {
        const AppTheme theme = AppTheme::resolve(preference, ColorScheme::dark);
        context_->setTheme(theme);
        if (window) applyTheme(window, theme);
    }

    // Writes <build>/tests/<name>.png, for looking at.
    static void savePicture(const QImage& picture, const QString& name)
    {
        const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
    }

private:
    QTemporaryDir folder_;
    std::shared_ptr<QSettings> settings_;
    DesktopDataStore store_;
    std::unique_ptr<MacAppUpdater> updater_;
    std::unique_ptr<AppContext> context_;
};

} // namespace oxbeam::testing
