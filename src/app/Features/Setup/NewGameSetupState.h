#pragma once

#include "Models/AppSettingsModel.h"
#include "Models/AroundTheClockHitRule.h"
#include "Models/BotDifficulty.h"
#include "Models/CricketVariant.h"
#include "Models/GameMode.h"
#include "Models/GameRules.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/PlayerProfile.h"
#include "Models/RandomSource.h"
#include "Models/Uuid.h"
#include "Models/UuidGenerator.h"
#include "Models/X01InRule.h"
#include "Models/X01OutRule.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace oxbeam {

// What the new-game sheet holds while it is open: the mode, every mode's options and the
// chosen players in throwing order. Made afresh for each showing of the sheet.
struct NewGameSetupState {
    GameMode gameMode = GameMode::x01;
    std::int64_t x01StartingScore = 501;
    X01InRule x01InRule = X01InRule::straightIn;
    X01OutRule x01OutRule = X01OutRule::doubleOut;
    std::int64_t legsToWin = 1;
    std::int64_t setsToWin = 1;
    CricketVariant cricketVariant = CricketVariant::standard;
    std::int64_t killerLives = 3;
    std::int64_t countUpRounds = 8;
    std::int64_t shanghaiRounds = 20;
    // The throwing order: the first id throws first.
    std::vector<Uuid> selectedIds;
    BotDifficulty botDifficulty = BotDifficulty::club;
    bool atcIncludeBull = false;
    AroundTheClockHitRule atcHitRule = AroundTheClockHitRule::any;
    bool shanghaiInstantWin = true;
    bool firstWinnerRule = true;

    friend bool operator==(const NewGameSetupState&, const NewGameSetupState&) = default;
};

// The steppers' ranges.
struct StepperRange {
    std::int64_t low;
    std::int64_t high;
};
inline constexpr StepperRange legsToWinRange{1, 11};
inline constexpr StepperRange setsToWinRange{1, 7};
inline constexpr StepperRange killerLivesRange{1, 10};
inline constexpr StepperRange countUpRoundsRange{1, 30};
inline constexpr StepperRange shanghaiRoundsRange{1, 20};

// The segments of the starting score picker.
inline constexpr std::int64_t x01StartingScores[] = {301, 501, 701, 1001};

// The sheet as it opens: the given mode (else the settings' default mode), the settings'
// starting score and out rule, and, when nothing is chosen yet, the first two stored players.
NewGameSetupState appearedSetupState(NewGameSetupState state, std::optional<GameMode> initialMode,
                                     const AppSettingsModel& settings, const std::vector<PlayerProfile>& players);

// A chosen id is dropped (every occurrence of it); any other goes to the end of the order.
std::vector<Uuid> toggledSelection(std::vector<Uuid> selectedIds, const Uuid& id);

// Whether `count` players are enough to start the mode.
bool enoughPlayers(GameMode mode, std::size_t count);

// The stored players of the chosen ids, in the chosen order; ids of no stored player are left out.
std::vector<PlayerProfile> chosenPlayers(const std::vector<Uuid>& selectedIds,
                                         const std::vector<PlayerProfile>& players);

// The match's rules from the sheet, whatever the mode: the x01 values always travel along;
// killer's activation, damage and self-hit rules and count up's tie-break are fixed here.
GameRules setupRules(const NewGameSetupState& state);

// The match the sheet starts: the chosen stored players in order with the sheet's rules, no
// tournament, started `now`. None when fewer players are found than the mode needs.
std::optional<MatchStateSnapshot> setupMatch(const NewGameSetupState& state,
                                             const std::vector<PlayerProfile>& storedPlayers, const Uuid& matchId,
                                             Date now, UuidGenerator& ids, RandomSource& random);

} // namespace oxbeam
