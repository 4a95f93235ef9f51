#include "Models/JsonQuickScoreEntryRecord.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<QuickScoreEntryRecord>::encode(const QuickScoreEntryRecord& entry)
{
    return JsonObjectWriter()
        .put("totalScore", entry.totalScore)
        .putOptional("dartsUsed", entry.dartsUsed)
        .take();
}

QuickScoreEntryRecord JsonCodec<QuickScoreEntryRecord>::decode(const nlohmann::json& value)
{
    const JsonObjectReader member(value);
    return QuickScoreEntryRecord{
        .totalScore = member.required<std::int64_t>("totalScore"),
        .dartsUsed = member.optional<std::int64_t>("dartsUsed"),
    };
}

} // namespace oxbeam
