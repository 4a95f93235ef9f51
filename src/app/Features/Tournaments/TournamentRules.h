#pragma once

#include "Models/GameRules.h"

namespace oxbeam {

// What every tournament made on the tournaments screen plays: x01 from 501, straight in,
// double out, one leg, one set, and the new-game sheet's starting values for the rest.
GameRules defaultTournamentRules();

} // namespace oxbeam
