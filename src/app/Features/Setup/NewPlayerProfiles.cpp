/*
 * Cleans typed names and builds the profiles for players added from the sheet. Single and bulk
 * entry share one trimming function, so both treat blank input alike. The id and creation time
 * come from the caller, and storing the profile is left to it too.
 */
#include "Features/Setup/NewPlayerProfiles.h"

#include <QRegularExpression>

namespace oxbeam {

std::optional<std::string> trimmedPlayerName(const QString& typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}

std::vector<std::string> bulkPlayerNames(const QString& text)
{
    // Every line break: LF, VT, FF, CR, NEL and the Unicode line and paragraph separators.
    static const QRegularExpression lineBreak(QStringLiteral("[\\x{000A}-\\x{000D}\\x{0085}\\x{2028}\\x{2029}]"));
    std::vector<std::string> names;
    for (const QString& line : text.split(lineBreak)) {
        // A CR LF pair is split at both characters and leaves an empty piece between them, which
        // is dropped here like a blank line: "Ann", CR LF, " Bob " gives "Ann" and "Bob".
        if (auto name = trimmedPlayerName(line)) names.push_back(std::move(*name));
    }
    return names;
}

std::string botDisplayName(BotDifficulty difficulty)
{
    return "Bot (" + std::string(approxAverageLabel(difficulty)) + ")";
}

PlayerProfile newHumanProfile(const Uuid& id, std::string name, Date createdAt)
{
    // A profile carries a bot difficulty even for a human, where club is just a filler beside
    // isBot = false.
    return PlayerProfile{.id = id,
                         .displayName = std::move(name),
                         .colorHex = std::string(newHumanColorHex),
                         .avatarInitials = std::nullopt,
                         .isBot = false,
                         .botDifficulty = BotDifficulty::club,
                         .createdAt = createdAt};
}

PlayerProfile newBotProfile(const Uuid& id, BotDifficulty difficulty, Date createdAt)
{
    // The name and the stored difficulty come from the same argument, so they agree when the
    // profile is made.
    return PlayerProfile{.id = id,
                         .displayName = botDisplayName(difficulty),
                         .colorHex = std::string(newBotColorHex),
                         .avatarInitials = std::nullopt,
                         .isBot = true,
                         .botDifficulty = difficulty,
                         .createdAt = createdAt};
}

} // namespace oxbeam
