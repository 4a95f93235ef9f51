#include "DesignSystem/FeedbackService.h"
#include "DesignSystem/QtSoundPlayer.h"
#include "DesignSystem/SoundPlayer.h"

#include <gtest/gtest.h>

#include <QSoundEffect>

#include <vector>

namespace oxbeam {
namespace {

class RecordingPlayer : public SoundPlayer {
public:
    void play(const QString& name) override { played.push_back(name); }
    std::vector<QString> played;
};

class FeedbackServiceTest : public ::testing::Test {
protected:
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

TEST(QtSoundPlayer, WithoutAnAudioOutputNothingIsPreparedOrPlayed)
{
    QtSoundPlayer player(nullptr, [] { return false; });
    for (const char* name : {"Tink", "Basso", "Glass"}) player.play(QString::fromLatin1(name));
    EXPECT_EQ(player.startedCount(), 0);
    EXPECT_TRUE(player.findChildren<QSoundEffect*>().isEmpty());
}

TEST(QtSoundPlayer, UnknownNamesAreSkipped)
{
    QtSoundPlayer player(nullptr, [] { return true; });
    player.play(QStringLiteral("Ping"));
    player.play(QString());
    EXPECT_EQ(player.startedCount(), 0);
    EXPECT_TRUE(player.findChildren<QSoundEffect*>().isEmpty());
}

TEST(QtSoundPlayer, PreparesAllThreeSoundsFromOurWaveDataAndReturnsAtOnce)
{
    QtSoundPlayer player(nullptr, [] { return true; });
    player.play(QStringLiteral("Tink"));
    EXPECT_EQ(player.startedCount(), 1);
    const auto effects = player.findChildren<QSoundEffect*>();
    ASSERT_EQ(effects.size(), 3);
    for (const QSoundEffect* effect : effects) {
        EXPECT_TRUE(effect->source().isLocalFile());
        EXPECT_TRUE(effect->source().toLocalFile().endsWith(QStringLiteral(".wav")));
    }
    player.play(QStringLiteral("Glass"));
    EXPECT_EQ(player.startedCount(), 2);
    EXPECT_EQ(player.findChildren<QSoundEffect*>().size(), 3);
}

} // namespace
} // namespace oxbeam
