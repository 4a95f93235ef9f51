#include "DesignSystem/QtSoundPlayer.h"

#include "DesignSystem/SoundSynthesizer.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace oxbeam {

QtSoundPlayer::QtSoundPlayer(QObject* parent, OutputCheck hasAudioOutput)
    : QObject(parent), hasAudioOutput_(std::move(hasAudioOutput))
{
}

QtSoundPlayer::~QtSoundPlayer() = default;

QtSoundPlayer::OutputCheck QtSoundPlayer::systemHasAudioOutput()
{
    return [] { return !QMediaDevices::defaultAudioOutput().isNull(); };
}

void QtSoundPlayer::play(const QString& name)
{
    const auto sound = feedbackSoundNamed(name);
    if (!sound || !hasAudioOutput_ || !hasAudioOutput_()) return;
    QSoundEffect* effect = effectFor(*sound);
    if (!effect) return;
    effect->play();
    ++started_;
}

QSoundEffect* QtSoundPlayer::effectFor(FeedbackSound sound)
{
    if (const auto found = effects_.find(sound); found != effects_.end()) return found->second;
    if (!folder_) {
        folder_ = std::make_unique<QTemporaryDir>();
        if (!folder_->isValid()) {
            folder_.reset();
            return nullptr;
        }
        // Every sound is prepared at the first call, so later ones start without a delay.
        for (FeedbackSound each : allFeedbackSounds) {
            QFile file(folder_->filePath(feedbackSoundName(each) + QStringLiteral(".wav")));
            if (!file.open(QIODevice::WriteOnly)) continue;
            file.write(SoundSynthesizer::wavFile(SoundSynthesizer::samples(each)));
            file.close();
            auto* effect = new QSoundEffect(this);
            effect->setSource(QUrl::fromLocalFile(file.fileName()));
            effects_[each] = effect;
        }
    }
    const auto found = effects_.find(sound);
    return found != effects_.end() ? found->second : nullptr;
}

} // namespace oxbeam
