/*
 * Routes each feedback event to a sound name and hands it to the player set by setPlayer(), or
 * else to a lazily made application-wide one.
 */
#include "DesignSystem/FeedbackService.h"

#include "DesignSystem/FeedbackSound.h"
#include "DesignSystem/QtSoundPlayer.h"

#include <QCoreApplication>
#include <QPointer>

#include <utility>

namespace oxbeam::FeedbackService {

namespace {

// Not owned: whoever sets a player keeps it alive until another replaces it.
SoundPlayer* chosenPlayer = nullptr;

// Made on first use as a child of the application, so it goes with it at exit.
SoundPlayer* defaultPlayer()
{
    // QPointer turns null when the application deletes the player, so a later call does not use a
    // dangling pointer.
    static QPointer<QtSoundPlayer> player;
    if (!player) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return nullptr;
        player = new QtSoundPlayer(app);
    }
    return player.data();
}

void trigger(const AppSettingsModel& settings, FeedbackSound sound)
{
    // Checked first, so muted triggers do not create the default player.
    if (!settings.soundEffectsEnabled) return;
    SoundPlayer* player = chosenPlayer ? chosenPlayer : defaultPlayer();
    if (player) player->play(feedbackSoundName(sound));
}

} // namespace

void prepare()
{
    if (!chosenPlayer) defaultPlayer();
}

void triggerTap(const AppSettingsModel& settings)
{
    trigger(settings, FeedbackSound::tink);
}

void triggerBust(const AppSettingsModel& settings)
{
    trigger(settings, FeedbackSound::basso);
}

void triggerWin(const AppSettingsModel& settings)
{
    trigger(settings, FeedbackSound::glass);
}

SoundPlayer* setPlayer(SoundPlayer* player)
{
    return std::exchange(chosenPlayer, player);
}

} // namespace oxbeam::FeedbackService
