#pragma once

#include "Features/LiveMatch/BotTurnScheduler.h"
#include "Models/Clock.h"
#include "Models/RandomSource.h"
#include "Models/UuidGenerator.h"

#include <chrono>

namespace oxbeam {

// The live screen's seams: where times, ids and the bots' chance come from, and how long a
// bot waits before each dart. The application takes the defaults.
struct LiveGameplayOptions {
    const Clock* clock = &Clock::system();
    UuidGenerator* ids = &UuidGenerator::system();
    RandomSource* random = &RandomSource::system();
    std::chrono::milliseconds botDelay = BotTurnScheduler::standardDelay;
};

} // namespace oxbeam
