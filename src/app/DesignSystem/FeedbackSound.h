#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace oxbeam {

// The three sounds of the live match: an accepted entry, a bust or refusal, a win.
enum class FeedbackSound { tink, basso, glass };

inline constexpr std::array allFeedbackSounds{FeedbackSound::tink, FeedbackSound::basso,
                                              FeedbackSound::glass};

inline QString feedbackSoundName(FeedbackSound sound)
{
    switch (sound) {
    case FeedbackSound::tink: return QStringLiteral("Tink");
    case FeedbackSound::basso: return QStringLiteral("Basso");
    case FeedbackSound::glass: return QStringLiteral("Glass");
    }
    return {};
}

inline std::optional<FeedbackSound> feedbackSoundNamed(QStringView name)
{
    for (FeedbackSound sound : allFeedbackSounds) {
        if (feedbackSoundName(sound) == name) return sound;
    }
    return std::nullopt;
}

} // namespace oxbeam
