#pragma once

#include "DesignSystem/FeedbackSound.h"
#include "DesignSystem/SoundPlayer.h"

#include <QObject>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>

class QSoundEffect;

namespace oxbeam {

// Plays our synthesized sounds through QtMultimedia. The WAV data is written once into a
// private temporary folder and loaded into one QSoundEffect per sound. Without an audio
// output nothing is prepared or played; the check runs again on each call, so a device
// plugged in later is used.
class QtSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    using OutputCheck = std::function<bool()>;

    explicit QtSoundPlayer(QObject* parent = nullptr, OutputCheck hasAudioOutput = systemHasAudioOutput());
    ~QtSoundPlayer() override;

    void play(const QString& name) override;

    // How many sounds were handed to the audio system (for tests).
    int startedCount() const { return started_; }

    static OutputCheck systemHasAudioOutput();

private:
    QSoundEffect* effectFor(FeedbackSound sound);

    OutputCheck hasAudioOutput_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::map<FeedbackSound, QSoundEffect*> effects_;
    int started_ = 0;
};

} // namespace oxbeam
