/*
 * Computes short sounds as sums of sine waves and can wrap samples in a WAV byte stream. A set of
 * partials and times becomes a floating-point wave shaped by an envelope; its peak is measured,
 * and only then is it scaled to 16-bit integers. Nothing is kept between calls.
 */
#include "DesignSystem/SoundSynthesizer.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oxbeam::SoundSynthesizer {

namespace {

struct Partial {
    double frequency;
    double amplitude;
};

struct Voice {
    std::vector<Partial> partials;
    double seconds;
    double attackSeconds;
    double decaySeconds; // time constant of the exponential fall
};

Voice voiceFor(FeedbackSound sound)
{
    switch (sound) {
    case FeedbackSound::tink:
        return {{{2794.0, 1.0}, {5588.0, 0.25}}, 0.12, 0.002, 0.030};
    case FeedbackSound::basso: {
        // A sawtooth-like stack on a low G: dull and unmistakably "no".
        Voice voice{{}, 0.32, 0.006, 0.12};
        // Seven harmonics from 98 to 686 Hz, the k-th with amplitude 1/k as in a sawtooth's
        // series.
        for (int k = 1; k <= 7; ++k) voice.partials.push_back({98.0 * k, 1.0 / k});
        return voice;
    }
    case FeedbackSound::glass:
        // Slightly inharmonic partials ring like struck glass.
        return {{{1568.0, 1.0}, {2349.0, 0.55}, {4188.0, 0.3}, {6272.0, 0.12}}, 0.6, 0.003, 0.22};
    }
    return {};
}

} // namespace

std::vector<std::int16_t> samples(FeedbackSound sound)
{
    const Voice voice = voiceFor(sound);
    const auto count = static_cast<std::size_t>(voice.seconds * sampleRate);
    const double fadeSeconds = 0.008; // ends on silence, so playback stops without a click
    std::vector<double> wave(count);
    double peak = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double value = 0.0;
        for (const Partial& p : voice.partials) {
            value += p.amplitude * std::sin(2.0 * std::numbers::pi * p.frequency * t);
        }
        // Three factors multiply: a decay from 1 to about 0.37 after decaySeconds, a linear rise
        // over attackSeconds, and a linear fall over the last 8 ms.
        double envelope = std::exp(-t / voice.decaySeconds);
        envelope *= std::min(1.0, t / voice.attackSeconds);
        envelope *= std::clamp((voice.seconds - t) / fadeSeconds, 0.0, 1.0);
        wave[i] = value * envelope;
        peak = std::max(peak, std::abs(wave[i]));
    }
    // The loudest sample lands at 60 % of full scale, about 19660, whatever the partials add up
    // to. A wave without a peak gets 0, which avoids dividing by zero.
    const double scale = peak > 0.0 ? 0.6 * 32767.0 / peak : 0.0;
    std::vector<std::int16_t> result(count);
    for (std::size_t i = 0; i < count; ++i) {
        result[i] = static_cast<std::int16_t>(std::lround(wave[i] * scale));
    }
    return result;
}

QByteArray wavFile(const std::vector<std::int16_t>& pcm, int rate)
{
    const auto dataBytes = static_cast<quint32>(pcm.size() * sizeof(std::int16_t));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, while the numbers in a WAV file are little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data header, then the samples.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVE", 4);
    out.writeRawData("fmt ", 4);
    out << quint32(16) << quint16(1) /* PCM */ << quint16(1) /* mono */ << quint32(rate)
        << quint32(rate * 2) /* bytes per second */ << quint16(2) /* block align */
        << quint16(16) /* bits */;
    out.writeRawData("data", 4);
    out << dataBytes;
    for (std::int16_t sample : pcm) out << qint16(sample);
    return bytes;
}

} // namespace oxbeam::SoundSynthesizer
