/*
 * Follows a feedback sound from the trigger to the mixed samples. The service turns a trigger and
 * the settings into a sound name for whichever player is installed, the Qt player maps names to
 * synthesised samples and queues requests until these are ready, and the mixer adds up whatever is
 * ringing. The player is shared by the whole service, so the fixture swaps in a recorder and puts
 * the old one back. The mixer tests need no audio device, as they pull blocks of samples directly.
 */
#include "DesignSystem/FeedbackService.h"
#include "DesignSystem/QtSoundPlayer.h"
#include "DesignSystem/SoundMixer.h"
#include "DesignSystem/SoundPlayer.h"
#include "DesignSystem/SoundSynthesizer.h"

#include <gtest/gtest.h>

#include <QAudioSink>
#include <QMediaDevices>
#include <QTest>

#include <algorithm>
#include <vector>

namespace oxbeam {
namespace {

// Keeps the requested names in order instead of making a sound, so a test can compare the whole
// sequence.
class RecordingPlayer : public SoundPlayer {
public:
    void play(const QString& name) override { played.push_back(name); }
    std::vector<QString> played;
};

class FeedbackServiceTest : public ::testing::Test {
protected:
    // setPlayer returns the player it replaces. It must be restored in TearDown, because the
    // recorder dies with the fixture and the service would be left pointing at it.
    void SetUp() override { previous_ = FeedbackService::setPlayer(&recorder); }
    void TearDown() override { FeedbackService::setPlayer(previous_); }

    RecordingPlayer recorder;

private:
    SoundPlayer* previous_ = nullptr;
};

TEST_F(FeedbackServiceTest, EachTriggerAsksForItsOwnSound)
{
    AppSettingsModel settings;
    settings.soundEffectsEnabled = true;
    FeedbackService::triggerTap(settings);
    FeedbackService::triggerBust(settings);
    FeedbackService::triggerWin(settings);
    EXPECT_EQ(recorder.played, (std::vector<QString>{"Tink", "Basso", "Glass"}));
}

TEST_F(FeedbackServiceTest, SilentWithSoundEffectsOffWhateverTheHapticSetting)
{
    // The haptic setting is varied to show that it cannot bring the sound back.
    for (bool haptic : {true, false}) {
        AppSettingsModel settings;
        settings.soundEffectsEnabled = false;
        settings.hapticFeedbackEnabled = haptic;
        FeedbackService::triggerTap(settings);
        FeedbackService::triggerBust(settings);
        FeedbackService::triggerWin(settings);
    }
    EXPECT_TRUE(recorder.played.empty());
}

TEST_F(FeedbackServiceTest, TenQuickTriggersAskTenTimes)
{
    AppSettingsModel settings;
    settings.soundEffectsEnabled = true;
    for (int i = 0; i < 10; ++i) {
        // Of the calls 0 to 8, numbers 3 and 7 are busts and the other seven are taps; call 9 is
        // the win.
        if (i == 9) {
            FeedbackService::triggerWin(settings);
        } else if (i % 4 == 3) {
            FeedbackService::triggerBust(settings);
        } else {
            FeedbackService::triggerTap(settings);
        }
    }
    ASSERT_EQ(recorder.played.size(), 10u);
    EXPECT_EQ(std::count(recorder.played.begin(), recorder.played.end(), QStringLiteral("Tink")), 7);
    EXPECT_EQ(recorder.played.back(), QStringLiteral("Glass"));
}

bool waitPrepared(const QtSoundPlayer& player)
{
    // qWaitFor keeps the event loop turning, which the player needs to receive its finished
    // sounds; a plain sleep would run into the time limit.
    return QTest::qWaitFor([&] { return player.isPrepared(); }, 10'000);
}

TEST(QtSoundPlayer, WithoutAnAudioOutputNothingIsOpenedOrPlayed)
{
    // The function tells the player whether an audio output exists.
    QtSoundPlayer player(nullptr, [] { return false; });
    ASSERT_TRUE(waitPrepared(player));
    for (const char* name : {"Tink", "Basso", "Glass"}) player.play(QString::fromLatin1(name));
    EXPECT_EQ(player.startedCount(), 0);
    EXPECT_FALSE(player.isStreamOpen());
    EXPECT_TRUE(player.findChildren<QAudioSink*>().isEmpty());
}

TEST(QtSoundPlayer, UnknownNamesAreSkipped)
{
    // An output is reported as present, so the silence below can be due to the names alone.
    QtSoundPlayer player(nullptr, [] { return true; });
    ASSERT_TRUE(waitPrepared(player));
    player.play(QStringLiteral("Ping"));
    player.play(QString());
    EXPECT_EQ(player.startedCount(), 0);
    // An unknown name must not be left in the queue of requests either.
    EXPECT_EQ(player.waitingCount(), 0);
    EXPECT_FALSE(player.isStreamOpen());
}

TEST(QtSoundPlayer, MakesItsSoundsOffTheCallersPathAndPlaysEarlyRequestsOnceReady)
{
    // Asked at once after creation: kept until the sounds are made, not lost.
    QtSoundPlayer player(nullptr, [] { return true; });
    player.play(QStringLiteral("Tink"));
    player.play(QStringLiteral("Glass"));
    // The sounds arrive through the event loop, which has not turned yet.
    EXPECT_FALSE(player.isPrepared());
    EXPECT_EQ(player.waitingCount(), 2);
    ASSERT_TRUE(waitPrepared(player));
    EXPECT_EQ(player.waitingCount(), 0);
    for (FeedbackSound sound : allFeedbackSounds) {
        ASSERT_NE(player.samples(sound), nullptr);
        EXPECT_EQ(*player.samples(sound), SoundSynthesizer::samples(sound));
    }
    // The function above claims an output whatever the machine has, so the real device is asked
    // for here.
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        // No device to open here: nothing is started.
        EXPECT_EQ(player.startedCount(), 0);
        GTEST_SKIP() << "no audio output";
    }
    EXPECT_EQ(player.startedCount(), 2);
    EXPECT_TRUE(player.isStreamOpen());
}

// The mixer is where ten quick plays must all come out, whole.
TEST(SoundMixer, EverySoundStartedPlaysInFullAlsoOverOthers)
{
    SoundMixer mixer;
    const auto tink = std::make_shared<const std::vector<std::int16_t>>(SoundSynthesizer::samples(FeedbackSound::tink));
    const std::size_t length = tink->size();
    // Ten starts 0 to 0.3 sounds' lengths apart, so several ring at once; the output is
    // taken in blocks of 441 samples, as a 10 ms feed takes it.
    std::vector<std::int16_t> output;
    // Position in the output at which each copy begins, used below to rebuild the expected sum.
    std::vector<std::size_t> starts;
    std::vector<std::int16_t> block(441);
    for (std::size_t gap : {0, 1, 2, 1, 3, 2, 0, 1, 2, 3}) {
        // Integer division gives whole blocks: for a sound of 8820 samples, a gap of 3 is 2646
        // samples, or 6 blocks. A gap of 0 starts the next copy at the same sample.
        for (std::size_t i = 0; i < gap * length / 10 / block.size(); ++i) {
            mixer.mix(block);
            output.insert(output.end(), block.begin(), block.end());
        }
        starts.push_back(output.size());
        mixer.start(tink);
    }
    EXPECT_EQ(mixer.started(), 10);
    EXPECT_GT(mixer.playing(), 3);
    // Runs until the last copy has ended; the last block may be padded with silence, which matches
    // the zeros in the expected sum.
    while (!mixer.isIdle()) {
        mixer.mix(block);
        output.insert(output.end(), block.begin(), block.end());
    }
    // The output is the sum of ten whole copies, each from its start.
    std::vector<int> expected(output.size(), 0);
    for (std::size_t start : starts) {
        // The sum is kept in int, because several copies together can exceed 16 bits before
        // clamping.
        for (std::size_t i = 0; i < length; ++i) expected[start + i] += (*tink)[i];
    }
    for (std::size_t i = 0; i < output.size(); ++i) {
        ASSERT_EQ(output[i], std::clamp(expected[i], -32768, 32767)) << i;
    }
}

TEST(SoundMixer, SilentWhenNothingPlaysAndClipsLoudSums)
{
    SoundMixer mixer;
    // Filled with 7 so that a mixer that leaves the buffer untouched when idle would be noticed.
    std::vector<std::int16_t> out(64, 7);
    mixer.mix(out);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t v) { return v == 0; }));

    const auto loud = std::make_shared<const std::vector<std::int16_t>>(4, std::int16_t{30000});
    const auto low = std::make_shared<const std::vector<std::int16_t>>(4, std::int16_t{-30000});
    mixer.start(loud);
    mixer.start(loud);
    mixer.start(nullptr); // nothing to play: ignored
    std::vector<std::int16_t> two(2);
    // Takes the first two of four samples: 30000 + 30000 = 60000 is clipped to 32767.
    mixer.mix(two);
    EXPECT_EQ(two, (std::vector<std::int16_t>{32767, 32767}));
    mixer.start(low);
    mixer.start(low);
    mixer.start(low);
    // The last two loud samples meet the first two low ones: 60000 - 90000 = -30000. Clipping
    // after each addition would give another result, so this proves that the full sum is clipped
    // once.
    mixer.mix(two);
    EXPECT_EQ(two, (std::vector<std::int16_t>{-30000, -30000}));
    // The loud sounds have ended, leaving -90000, which is clipped to -32768.
    mixer.mix(two);
    EXPECT_EQ(two, (std::vector<std::int16_t>{-32768, -32768}));
    EXPECT_TRUE(mixer.isIdle());
    // Two loud and three low sounds; the null start is not counted.
    EXPECT_EQ(mixer.started(), 5);
}

} // namespace
} // namespace oxbeam
