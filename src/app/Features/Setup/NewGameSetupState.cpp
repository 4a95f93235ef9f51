/*
 * Turns the sheet's state into a match in plain functions that keep no state of their own. The
 * state is seeded from the settings and stored players, its selection is changed by toggling ids,
 * and at the end the ids are resolved to profiles and handed to the rules engine together with the
 * rules.
 */
#include "Features/Setup/NewGameSetupState.h"

#include "Engine/GameRulesEngine.h"

#include <algorithm>

namespace oxbeam {

NewGameSetupState appearedSetupState(NewGameSetupState state, std::optional<GameMode> initialMode,
                                     const AppSettingsModel& settings, const std::vector<PlayerProfile>& players)
{
    // Mode, starting score and out rule are overwritten even if the passed state had other values;
    // the remaining options come through unchanged.
    state.gameMode = initialMode.value_or(settings.defaultGameMode);
    state.x01StartingScore = settings.defaultX01StartingScore;
    state.x01OutRule = settings.defaultX01OutRule;
    // An existing selection is kept. Otherwise one stored player gives a selection of one, and no
    // stored players leave it empty.
    if (state.selectedIds.empty()) {
        for (std::size_t i = 0; i < players.size() && i < 2; ++i) state.selectedIds.push_back(players[i].id);
    }
    return state;
}

std::vector<Uuid> toggledSelection(std::vector<Uuid> selectedIds, const Uuid& id)
{
    if (std::find(selectedIds.begin(), selectedIds.end(), id) != selectedIds.end()) {
        std::erase(selectedIds, id);
    } else {
        selectedIds.push_back(id);
    }
    return selectedIds;
}

bool enoughPlayers(GameMode mode, std::size_t count)
{
    return static_cast<std::int64_t>(count) >= minPlayers(mode);
}

std::vector<PlayerProfile> chosenPlayers(const std::vector<Uuid>& selectedIds,
                                         const std::vector<PlayerProfile>& players)
{
    std::vector<PlayerProfile> result;
    result.reserve(selectedIds.size());
    // Walking the ids rather than the players is what keeps the throwing order. An id listed twice
    // would yield its player twice.
    for (const Uuid& id : selectedIds) {
        const auto found =
            std::find_if(players.begin(), players.end(), [&id](const PlayerProfile& p) { return p.id == id; });
        if (found != players.end()) result.push_back(*found);
    }
    return result;
}

GameRules setupRules(const NewGameSetupState& state)
{
    // The arguments are positional, and neighbours such as legsToWin and setsToWin share a type
    // here, so a swap could compile unnoticed. Keep the order in step with the GameRules
    // constructor.
    return GameRules(state.gameMode, state.x01StartingScore, state.x01InRule, state.x01OutRule,
                     state.firstWinnerRule, state.legsToWin, state.setsToWin, state.cricketVariant,
                     state.killerLives, KillerActivationRule::double_, KillerDamageRule::multiplierDamage,
                     KillerSelfHitRule::ignore, state.atcIncludeBull, state.atcHitRule, state.countUpRounds,
                     CountUpTieBreakRule::sharedWin, state.shanghaiRounds, state.shanghaiInstantWin);
}

std::optional<MatchStateSnapshot> setupMatch(const NewGameSetupState& state,
                                             const std::vector<PlayerProfile>& storedPlayers, const Uuid& matchId,
                                             Date now, UuidGenerator& ids, RandomSource& random)
{
    const std::vector<PlayerProfile> players = chosenPlayers(state.selectedIds, storedPlayers);
    // The players found are counted, not the ids: three chosen ids of which one has no stored
    // player count as two.
    if (!enoughPlayers(state.gameMode, players.size())) return std::nullopt;
    return GameRulesEngine::createInitialSnapshot(matchId, setupRules(state), players, {}, std::nullopt, std::nullopt,
                                                  now, ids, random);
}

} // namespace oxbeam
