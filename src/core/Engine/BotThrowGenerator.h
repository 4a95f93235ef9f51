#pragma once

#include "Models/DartHit.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/RandomSource.h"
#include "Models/UuidGenerator.h"

// The darts of computer-controlled players. Pure: it reads the match and changes nothing.
namespace oxbeam::BotThrowGenerator {

// The next dart of the current participant: aimed by the game mode and the match state,
// then scattered at random by the participant's difficulty. Every dart has a fresh id.
// Without a current participant it is single 20, drawn without chance.
DartHit nextDart(const MatchStateSnapshot& match, RandomSource& random = RandomSource::system(),
                 UuidGenerator& ids = UuidGenerator::system());

} // namespace oxbeam::BotThrowGenerator
