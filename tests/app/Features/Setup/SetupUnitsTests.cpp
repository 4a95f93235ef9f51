/*
 * Checks the plain functions behind setting up a new game: turning typed text into names, building
 * profiles, wording labels, and carrying a setup state on to a match. The state tests follow the
 * order of use: appearedSetupState fills a state from settings and players, toggledSelection edits
 * the chosen ids, setupRules turns the state into GameRules, and setupMatch joins state and stored
 * players into a match or returns nothing. Ids, times and random sources are fixed, so whole
 * records can be compared.
 */
#include "Features/Setup/NewGameSetupState.h"
#include "Features/Setup/NewPlayerProfiles.h"
#include "Features/Setup/SetupTexts.h"
#include "Models/UuidGenerator.h"
#include "core/Models/TestRecords.h"

#include <gtest/gtest.h>

#include <chrono>

namespace oxbeam::testing {
namespace {

// The date is a fixed default-constructed value, so equal arguments give profiles with the same
// date on every run.
PlayerProfile player(std::uint8_t id, std::string name = "P")
{
    return newHumanProfile(test::testId(id), std::move(name), Date{});
}

// Ids run from 1 to count in list order, so players(5) holds testId(1) to testId(5) and a test can
// name the expected ids directly. Keep count at 255 or below, because the cast to std::uint8_t
// would wrap 256 to 0. Zero gives an empty list.
std::vector<PlayerProfile> players(int count)
{
    std::vector<PlayerProfile> result;
    for (int i = 1; i <= count; ++i) result.push_back(player(static_cast<std::uint8_t>(i)));
    return result;
}

TEST(SetupNames, BulkTextGivesOneTrimmedNamePerNonBlankLine)
{
    struct Case {
        QString text;
        std::vector<std::string> names;
    };
    // A carriage return with a line feed must not leave a blank name between Anna and Ben, and a
    // lone carriage return ends a line as well. Trimming touches only the ends: the space inside
    // Jean Luc stays, while the no-break space after it goes.
    const Case cases[] = {
        {QStringLiteral("Anna\n\n  Ben  "), {"Anna", "Ben"}},
        {QStringLiteral("Anna\r\nBen\rCleo\n"), {"Anna", "Ben", "Cleo"}},
        {QStringLiteral("Anna\u2028Ben\u2029Cleo\u0085Dora"), {"Anna", "Ben", "Cleo", "Dora"}},
        {QStringLiteral("\t Jean Luc \u00A0\n"), {"Jean Luc"}},
        {QStringLiteral("Ёжик\nİpek"), {"Ёжик", "İpek"}},
        {QStringLiteral(" \n\t\n"), {}},
        {QString(), {}},
        // No de-duplication: two people may share a name.
        {QStringLiteral("Anna\nAnna"), {"Anna", "Anna"}},
    };
    for (const Case& c : cases) EXPECT_EQ(bulkPlayerNames(c.text), c.names) << c.text.toStdString();
}

TEST(SetupNames, ATypedNameIsTrimmedAndABlankOneIsNone)
{
    EXPECT_EQ(trimmedPlayerName(QStringLiteral("  Anna Lee \n")), std::optional<std::string>("Anna Lee"));
    // U+3000 is the ideographic space, so trimming has to know Unicode blanks and not just the
    // ASCII ones.
    EXPECT_EQ(trimmedPlayerName(QStringLiteral(" \t\u3000")), std::nullopt);
    EXPECT_EQ(trimmedPlayerName(QString()), std::nullopt);
}

TEST(SetupNames, NewPeopleAndBotsCarryTheirColoursAndStrength)
{
    const Date now{std::chrono::seconds{1'750'000'000}};
    const PlayerProfile human = newHumanProfile(test::testId(1), "Anna", now);
    // Comparing the whole profile also pins the fields a person has no use for: the bot flag is
    // false, yet the strength is still filled in as club.
    EXPECT_EQ(human, (PlayerProfile{test::testId(1), "Anna", "#35C681", std::nullopt, false, BotDifficulty::club, now}));
    struct Case {
        BotDifficulty difficulty;
        std::string name;
    };
    for (const Case& c : {Case{BotDifficulty::beginner, "Bot (~35)"}, Case{BotDifficulty::club, "Bot (~55)"},
                          Case{BotDifficulty::pro, "Bot (~75)"}, Case{BotDifficulty::master, "Bot (~95)"}}) {
        // No name is passed in, so the name has to be derived from the difficulty.
        const PlayerProfile bot = newBotProfile(test::testId(2), c.difficulty, now);
        EXPECT_EQ(bot, (PlayerProfile{test::testId(2), c.name, "#F5C56D", std::nullopt, true, c.difficulty, now}));
    }
}

TEST(SetupTexts, CountsPickerItemsBadgesAndInlineTexts)
{
    EXPECT_EQ(SetupTexts::playersCount(2, AppLanguageCode::en), QStringLiteral("2 players"));
    EXPECT_EQ(SetupTexts::playersCount(0, AppLanguageCode::ru), QStringLiteral("0 игроков"));
    // The Turkish noun does not change with the number: a count of 1 still gets the same word.
    EXPECT_EQ(SetupTexts::playersCount(1, AppLanguageCode::tr), QStringLiteral("1 oyuncular"));
    EXPECT_EQ(SetupTexts::stepperLabel(QStringLiteral("Lives"), 10), QStringLiteral("Lives: 10"));

    struct Case {
        BotDifficulty difficulty;
        const char* item;
        const char* badge;
    };
    for (const Case& c : {Case{BotDifficulty::beginner, "Beginner (~35)", "BOT ~35"},
                          Case{BotDifficulty::club, "Club (~55)", "BOT ~55"},
                          Case{BotDifficulty::pro, "Pro (~75)", "BOT ~75"},
                          Case{BotDifficulty::master, "Master (~95)", "BOT ~95"}}) {
        EXPECT_EQ(SetupTexts::botPickerItem(c.difficulty), QLatin1String(c.item));
        EXPECT_EQ(SetupTexts::botBadge(c.difficulty), QLatin1String(c.badge));
    }

    // Russian for Russian, English otherwise (Turkish included).
    EXPECT_EQ(SetupTexts::bulkButton(AppLanguageCode::ru), QStringLiteral("Списком"));
    EXPECT_EQ(SetupTexts::bulkHint(AppLanguageCode::ru), QStringLiteral("По одному имени в строке"));
    EXPECT_EQ(SetupTexts::importNamesButton(AppLanguageCode::ru), QStringLiteral("Добавить всех"));
    for (const AppLanguageCode lang : {AppLanguageCode::en, AppLanguageCode::tr}) {
        EXPECT_EQ(SetupTexts::bulkButton(lang), QStringLiteral("Bulk"));
        EXPECT_EQ(SetupTexts::bulkHint(lang), QStringLiteral("One name per line"));
        EXPECT_EQ(SetupTexts::importNamesButton(lang), QStringLiteral("Import Names"));
    }
}

TEST(SetupState, AppearingTakesTheModeTheSettingsAndTheFirstTwoPlayers)
{
    AppSettingsModel settings;
    settings.defaultGameMode = GameMode::shanghai;
    settings.defaultX01StartingScore = 170;
    settings.defaultX01OutRule = X01OutRule::masterOut;

    // With no mode requested the settings decide, and of the five players offered only the first
    // two are selected, in list order.
    const NewGameSetupState byDefault = appearedSetupState({}, std::nullopt, settings, players(5));
    EXPECT_EQ(byDefault.gameMode, GameMode::shanghai);
    EXPECT_EQ(byDefault.x01StartingScore, 170);
    EXPECT_EQ(byDefault.x01OutRule, X01OutRule::masterOut);
    EXPECT_EQ(byDefault.x01InRule, X01InRule::straightIn);
    EXPECT_EQ(byDefault.selectedIds, (std::vector<Uuid>{test::testId(1), test::testId(2)}));

    // A requested mode wins over the default in the settings, which is still shanghai here.
    EXPECT_EQ(appearedSetupState({}, GameMode::killer, settings, {}).gameMode, GameMode::killer);
    EXPECT_TRUE(appearedSetupState({}, std::nullopt, settings, {}).selectedIds.empty());
    // With fewer than two players the selection takes what there is instead of failing.
    EXPECT_EQ(appearedSetupState({}, std::nullopt, settings, players(1)).selectedIds,
              std::vector<Uuid>{test::testId(1)});

    // A selection that already exists is kept: player 4 stays the only choice and the first two
    // players are not added.
    NewGameSetupState chosen;
    chosen.selectedIds = {test::testId(4)};
    EXPECT_EQ(appearedSetupState(chosen, std::nullopt, settings, players(5)).selectedIds,
              std::vector<Uuid>{test::testId(4)});
}

TEST(SetupState, ToggleDropsEveryOccurrenceOrAppends)
{
    const Uuid a = test::testId(1), b = test::testId(2), c = test::testId(3);
    EXPECT_EQ(toggledSelection({a, b, c}, b), (std::vector<Uuid>{a, c}));
    EXPECT_EQ(toggledSelection({a, c}, b), (std::vector<Uuid>{a, c, b}));
    // A repeated id goes in one toggle: removing a from a, b, a leaves just b, not b and a.
    EXPECT_EQ(toggledSelection({a, b, a}, a), std::vector<Uuid>{b});
    EXPECT_EQ(toggledSelection({}, a), std::vector<Uuid>{a});
}

TEST(SetupState, RulesCarryEveryModesValuesAndTheFixedOnes)
{
    // The mode is cricket, yet the values of the other modes are set too, because the rules must
    // carry them all and not just those the chosen mode uses. The distinct numbers 3, 2, 7, 12 and
    // 5 make a mix-up between two fields show as a failure.
    NewGameSetupState state;
    state.gameMode = GameMode::cricket;
    state.x01StartingScore = 1;
    state.x01InRule = X01InRule::doubleIn;
    state.legsToWin = 3;
    state.setsToWin = 2;
    state.cricketVariant = CricketVariant::noScore;
    state.killerLives = 7;
    state.atcIncludeBull = true;
    state.atcHitRule = AroundTheClockHitRule::doubleOnly;
    state.countUpRounds = 12;
    state.shanghaiRounds = 5;
    state.shanghaiInstantWin = false;
    state.firstWinnerRule = false;
    // Built through the clamping constructor: a starting score of 1 becomes 2.
    EXPECT_EQ(setupRules(state),
              GameRules(GameMode::cricket, 2, X01InRule::doubleIn, X01OutRule::doubleOut, false, 3, 2,
                        CricketVariant::noScore, 7, KillerActivationRule::double_, KillerDamageRule::multiplierDamage,
                        KillerSelfHitRule::ignore, true, AroundTheClockHitRule::doubleOnly, 12,
                        CountUpTieBreakRule::sharedWin, 5, false));
}

TEST(SetupState, TheMatchHasTheStoredPlayersInOrderOrIsRefusedBelowTheMinimum)
{
    // The generator and the random source are created once and advance across the calls below, so
    // the checks avoid values that depend on how far they have moved. The match id and time are
    // passed in separately and can be checked exactly.
    SequentialUuidGenerator ids(500);
    SeededRandomSource random(3);
    const Date now{std::chrono::seconds{1'750'000'000}};
    std::vector<PlayerProfile> stored{player(1, "Anna"), player(2, "Ben"), player(3, "Cleo")};

    NewGameSetupState state;
    state.gameMode = GameMode::killer;
    // An id without a stored player is skipped.
    state.selectedIds = {test::testId(3), test::testId(9), test::testId(1)};
    const auto match = setupMatch(state, stored, test::testId(77), now, ids, random);
    // This must stop the test on failure, since the lines below dereference the optional.
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->id, test::testId(77));
    // The order is that of the selection, 3 then 1, and not that of the stored list, where Anna
    // comes first.
    EXPECT_EQ(match->orderedPlayerIds, (std::vector<Uuid>{test::testId(3), test::testId(1)}));
    EXPECT_EQ(match->participants.at(test::testId(3)).displayName, "Cleo");
    EXPECT_EQ(match->startedAt, now);
    EXPECT_EQ(match->status, MatchStatus::inProgress);
    EXPECT_FALSE(match->tournamentId.has_value());
    EXPECT_FALSE(match->tournamentMatchId.has_value());

    // Two chosen entries, but only one stored player behind them: killer refuses.
    state.selectedIds = {test::testId(9), test::testId(1)};
    EXPECT_FALSE(setupMatch(state, stored, test::testId(78), now, ids, random).has_value());
    // The minimum depends on the mode: the same single stored player that killer refuses is enough
    // for cricket.
    state.gameMode = GameMode::cricket;
    EXPECT_TRUE(setupMatch(state, stored, test::testId(78), now, ids, random).has_value());
    // The unknown id is dropped before the minimum is tested, so one chosen entry counts as zero
    // players and even cricket refuses.
    state.selectedIds = {test::testId(9)};
    EXPECT_FALSE(setupMatch(state, stored, test::testId(78), now, ids, random).has_value());
}

} // namespace
} // namespace oxbeam::testing
