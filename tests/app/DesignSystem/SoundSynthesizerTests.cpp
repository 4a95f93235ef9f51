/*
 * Checks the synthesized feedback sounds at three levels. The wave file test reads the header back
 * field by field at fixed offsets and then samples from the data after it. The sound test measures
 * length, peak, silent ends and rough pitch of the raw samples. The last test takes each sound to
 * its name and back.
 */
#include "DesignSystem/SoundSynthesizer.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace oxbeam {
namespace {

// Reads four bytes at any offset, aligned or not. Nothing checks the range, so the caller must
// first make sure that at + 4 lies within the array.
quint32 u32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 u16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Sign changes per second: a rough pitch, enough to tell the three apart.
double crossingsPerSecond(const std::vector<std::int16_t>& samples)
{
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Zero counts as positive: 0 to 1000 is no crossing, 1000 to -1000 is one.
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    }
    // A full wave crosses zero twice, so a pure 440 Hz tone would give about 880. The values are
    // fit for comparing sounds, not for reading a pitch.
    return crossings * double(SoundSynthesizer::sampleRate) / double(samples.size());
}

TEST(SoundSynthesizer, WritesAPlayableMono16BitWaveFile)
{
    const std::vector<std::int16_t> pcm{0, 1000, -1000, 32767, -32768};
    const QByteArray wav = SoundSynthesizer::wavFile(pcm, 44100);
    // 44 header bytes and five samples of two bytes. The assertion stops the test here, as the
    // reads below rely on that size.
    ASSERT_EQ(wav.size(), 44 + 10);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(u32(wav, 4), quint32(wav.size() - 8));
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(wav, 16), 16u);
    EXPECT_EQ(u16(wav, 20), 1u);  // PCM
    EXPECT_EQ(u16(wav, 22), 1u);  // mono
    EXPECT_EQ(u32(wav, 24), 44100u);
    // Bytes per second: 44100 samples × 1 channel × 2 bytes.
    EXPECT_EQ(u32(wav, 28), 88200u);
    EXPECT_EQ(u16(wav, 32), 2u);
    EXPECT_EQ(u16(wav, 34), 16u);
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(u32(wav, 40), 10u);
    // Sample 3 starts 3 × 2 bytes into the data. Both ends of the 16-bit range must survive
    // unchanged.
    EXPECT_EQ(qFromLittleEndian<qint16>(wav.constData() + 44 + 6), 32767);
    EXPECT_EQ(qFromLittleEndian<qint16>(wav.constData() + 44 + 8), -32768);
}

TEST(SoundSynthesizer, TheThreeSoundsAreShortAudibleAndDistinct)
{
    for (FeedbackSound sound : allFeedbackSounds) {
        const auto pcm = SoundSynthesizer::samples(sound);
        const double seconds = double(pcm.size()) / SoundSynthesizer::sampleRate;
        EXPECT_GT(seconds, 0.05);
        EXPECT_LT(seconds, 1.0);
        const auto [low, high] = std::minmax_element(pcm.begin(), pcm.end());
        // Both extremes count, since a wave may swing further down than up. As int, -32768 has the
        // magnitude 32768, which 16 bits cannot hold.
        const int peak = std::max(std::abs(int(*low)), std::abs(int(*high)));
        EXPECT_GT(peak, 10000) << "audible";
        EXPECT_LT(peak, 32000) << "not clipped";
        EXPECT_LT(std::abs(int(pcm.back())), 50) << "ends on silence";
        EXPECT_LT(std::abs(int(pcm.front())), 50) << "starts on silence";
    }
    const double tink = crossingsPerSecond(SoundSynthesizer::samples(FeedbackSound::tink));
    const double basso = crossingsPerSecond(SoundSynthesizer::samples(FeedbackSound::basso));
    const double glass = crossingsPerSecond(SoundSynthesizer::samples(FeedbackSound::glass));
    EXPECT_GT(tink, glass);
    EXPECT_GT(glass, 2 * basso);
    EXPECT_NE(SoundSynthesizer::samples(FeedbackSound::tink).size(),
              SoundSynthesizer::samples(FeedbackSound::glass).size());
}

TEST(FeedbackSound, NamesRoundTrip)
{
    EXPECT_EQ(feedbackSoundName(FeedbackSound::tink), QStringLiteral("Tink"));
    EXPECT_EQ(feedbackSoundName(FeedbackSound::basso), QStringLiteral("Basso"));
    EXPECT_EQ(feedbackSoundName(FeedbackSound::glass), QStringLiteral("Glass"));
    for (FeedbackSound sound : allFeedbackSounds) {
        EXPECT_EQ(feedbackSoundNamed(feedbackSoundName(sound)), sound);
    }
    // An unknown name gives no sound, and neither does a known one in the wrong case.
    EXPECT_FALSE(feedbackSoundNamed(u"Ping").has_value());
    EXPECT_FALSE(feedbackSoundNamed(u"tink").has_value());
}

} // namespace
} // namespace oxbeam
