#pragma once

#include "DesignSystem/FeedbackSound.h"
#include "DesignSystem/SoundMixer.h"
#include "DesignSystem/SoundPlayer.h"

#include <QObject>
#include <QtGlobal>

#include <array>
#include <functional>
#include <vector>

class QAudioSink;
class QIODevice;
class QTimer;

namespace oxbeam {

// Plays our synthesized sounds through QtMultimedia on one audio stream that we feed
// ourselves from a mixer every 10 ms: opened at the first sound, closed after a few quiet
// seconds. A sound starts about 120 ms after it is asked for, on top of any still ringing.
// (One reused QSoundEffect per sound stopped reaching its end after a few plays and then
// stayed silent; a fresh effect per play still lost or bunched some of ten quick sounds.) The sounds are made once, on a worker thread, as the player
// is created; one asked for before they are ready plays when they are. Without an audio
// output nothing is opened or played; the check runs on each call, so a device plugged in
// later is used.
class QtSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    using OutputCheck = std::function<bool()>;

    explicit QtSoundPlayer(QObject* parent = nullptr, OutputCheck hasAudioOutput = systemHasAudioOutput());
    ~QtSoundPlayer() override;

    void play(const QString& name) override;

    // How many sounds were handed to the mixer, whether the sounds are made, how many
    // requests wait for them, and whether a stream is open (for tests).
    int startedCount() const { return mixer_.started(); }
    bool isPrepared() const { return prepared_; }
    int waitingCount() const { return static_cast<int>(waiting_.size()); }
    bool isStreamOpen() const { return sink_ != nullptr; }
    const SoundMixer& mixer() const { return mixer_; }
    SoundMixer::Samples samples(FeedbackSound sound) const;

    static OutputCheck systemHasAudioOutput();

private:
    void adopt(std::array<SoundMixer::Samples, 3> sounds);
    void start(FeedbackSound sound);
    bool openStream();
    void closeStream();
    void feed();

    OutputCheck hasAudioOutput_;
    std::array<SoundMixer::Samples, 3> sounds_;
    bool prepared_ = false;
    std::vector<FeedbackSound> waiting_;
    SoundMixer mixer_;
    QAudioSink* sink_ = nullptr;
    QIODevice* stream_ = nullptr;
    QTimer* feeder_ = nullptr;
    int quietFeeds_ = 0;
    qsizetype leadIn_ = 0;
};

} // namespace oxbeam
