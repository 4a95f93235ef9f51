#include "DesignSystem/QtSoundPlayer.h"

#include "DesignSystem/SoundSynthesizer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace oxbeam {

namespace {

constexpr int bytesPerSample = 2;
constexpr int feedIntervalMs = 10;
// The delay before a sound starts, and how long the UI thread may stall before the stream
// runs dry.
constexpr int bufferMs = 120;
// A new stream starts on silence, so a device that starts late clips nothing of the sound.
constexpr int leadInMs = 40;
constexpr int closeAfterQuietMs = 3000;

qsizetype samplesFor(int ms)
{
    return qsizetype(SoundSynthesizer::sampleRate) * ms / 1000;
}

std::size_t indexOf(FeedbackSound sound)
{
    return static_cast<std::size_t>(sound);
}

} // namespace

QtSoundPlayer::QtSoundPlayer(QObject* parent, OutputCheck hasAudioOutput)
    : QObject(parent), hasAudioOutput_(std::move(hasAudioOutput))
{
    // Made on a worker, so no sound request waits for the synthesis.
    QPointer<QtSoundPlayer> self(this);
    QThreadPool::globalInstance()->start([self] {
        std::array<SoundMixer::Samples, 3> sounds;
        for (FeedbackSound sound : allFeedbackSounds) {
            sounds[indexOf(sound)] = std::make_shared<const std::vector<std::int16_t>>(SoundSynthesizer::samples(sound));
        }
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        // Checked on the UI thread, where the player lives and dies.
        QMetaObject::invokeMethod(app, [self, sounds] {
            if (self) self->adopt(sounds);
        }, Qt::QueuedConnection);
    });
}

QtSoundPlayer::~QtSoundPlayer() = default;

QtSoundPlayer::OutputCheck QtSoundPlayer::systemHasAudioOutput()
{
    return [] { return !QMediaDevices::defaultAudioOutput().isNull(); };
}

SoundMixer::Samples QtSoundPlayer::samples(FeedbackSound sound) const
{
    return sounds_[indexOf(sound)];
}

void QtSoundPlayer::play(const QString& name)
{
    const auto sound = feedbackSoundNamed(name);
    if (!sound || !hasAudioOutput_ || !hasAudioOutput_()) return;
    if (!prepared_) {
        waiting_.push_back(*sound);
        return;
    }
    start(*sound);
}

void QtSoundPlayer::adopt(std::array<SoundMixer::Samples, 3> sounds)
{
    sounds_ = std::move(sounds);
    prepared_ = true;
    for (FeedbackSound sound : std::exchange(waiting_, {})) start(sound);
}

void QtSoundPlayer::start(FeedbackSound sound)
{
    if (!sink_ && !openStream()) return;
    mixer_.start(sounds_[indexOf(sound)]);
    quietFeeds_ = 0;
    feed();
}

bool QtSoundPlayer::openStream()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(SoundSynthesizer::sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return false;
    sink_ = new QAudioSink(device, format, this);
    sink_->setBufferSize(static_cast<qsizetype>(samplesFor(bufferMs) * bytesPerSample));
    // Pushed by us: we decide what is queued, and nothing waits on Qt pulling.
    stream_ = sink_->start();
    if (!stream_ || sink_->error() != QAudio::NoError) {
        closeStream();
        return false;
    }
    connect(sink_, &QAudioSink::stateChanged, this, [this] {
        if (sink_ && sink_->error() == QAudio::FatalError) closeStream(); // the next sound opens a new one
    });
    if (!feeder_) {
        feeder_ = new QTimer(this);
        feeder_->setTimerType(Qt::PreciseTimer);
        feeder_->setInterval(feedIntervalMs);
        connect(feeder_, &QTimer::timeout, this, &QtSoundPlayer::feed);
    }
    feeder_->start();
    quietFeeds_ = 0;
    leadIn_ = samplesFor(leadInMs);
    return true;
}

void QtSoundPlayer::closeStream()
{
    if (feeder_) feeder_->stop();
    if (sink_) {
        sink_->disconnect(this);
        sink_->stop();
        sink_->deleteLater();
    }
    sink_ = nullptr;
    stream_ = nullptr;
}

void QtSoundPlayer::feed()
{
    if (!sink_ || !stream_) return;
    // The stream runs only while its buffer is kept full (PulseAudio waits for a full
    // buffer before it starts and after it ran dry), so it is topped up with the mix,
    // silence included, every few milliseconds; a new sound thus starts one buffer later.
    const qsizetype count = sink_->bytesFree() / bytesPerSample;
    if (count > 0) {
        std::vector<std::int16_t> block(static_cast<std::size_t>(count));
        const qsizetype silence = std::min<qsizetype>(leadIn_, count);
        leadIn_ -= silence;
        mixer_.mix(std::span(block).subspan(static_cast<std::size_t>(silence)));
        stream_->write(reinterpret_cast<const char*>(block.data()), count * bytesPerSample);
    }
    if (!mixer_.isIdle()) {
        quietFeeds_ = 0;
    } else if (++quietFeeds_ * feedIntervalMs >= closeAfterQuietMs) {
        closeStream();
    }
}

} // namespace oxbeam
