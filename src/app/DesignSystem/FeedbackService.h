#pragma once

#include "Models/AppSettingsModel.h"

namespace oxbeam {

class SoundPlayer;

// The one place that makes sounds: an accepted entry ("Tink"), a bust or refused entry
// ("Basso") and a win ("Glass"), each only with sound effects on. Playing never blocks.
namespace FeedbackService {

// Makes the application's player now (it makes its sounds on a worker thread), so even
// the first trigger finds them ready. Optional: the first trigger does it otherwise, and
// its sound then plays as soon as they are made.
void prepare();

void triggerTap(const AppSettingsModel& settings);
void triggerBust(const AppSettingsModel& settings);
void triggerWin(const AppSettingsModel& settings);

// Puts another player in place (tests record what was asked for); nullptr goes back to
// the application's own player. Returns the one set before.
SoundPlayer* setPlayer(SoundPlayer* player);

} // namespace FeedbackService

} // namespace oxbeam
