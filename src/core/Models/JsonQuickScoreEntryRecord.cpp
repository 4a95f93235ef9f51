/*
 * Converts a score entered as a total to a JSON object and back. A total of 60 without a dart
 * count is written as totalScore alone, and decode then leaves dartsUsed without a value.
 */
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

QuickScoreEntryRecord JsonCodec<QuickScoreEntryRecord>::decode(JsonValue& value)
{
    QuickScoreEntryRecord record;
    JsonObjectReader(value)
        .required("totalScore", record.totalScore)
        .optional("dartsUsed", record.dartsUsed)
        .read();
    return record;
}

} // namespace oxbeam
