#include "Repositories/DataFileDocument.h"

#include "Models/JsonCodec.h"
#include "Models/JsonText.h"

namespace oxbeam {

namespace {

std::size_t arraySize(const DataFileDocument::Texts& texts)
{
    std::size_t size = 8;
    for (const auto& text : texts) size += text.text().size() + 2;
    return size;
}

// The list as the value of a top-level member of a pretty-printed document, exactly as
// writeJsonText lays it out: "[]" when empty, else one element per line block.
void appendArray(std::string& out, const DataFileDocument::Texts& texts)
{
    if (texts.empty()) {
        out += "[]";
        return;
    }
    out += "[\n";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i != 0) out += ",\n";
        out += texts[i].text();
    }
    out += "\n  ]";
}

} // namespace

std::string DataFileDocument::text() const
{
    std::string out;
    out.reserve(arraySize(matches) + arraySize(tournaments) + arraySize(players) + arraySize(playerGroups)
                + settingsText.size() + 256);
    out += "{\n  \"exportedAt\": ";
    out += writeJsonText(toJson(exportedAt));
    out += ",\n  \"matches\": ";
    appendArray(out, matches);
    out += ",\n  \"playerGroups\": ";
    appendArray(out, playerGroups);
    out += ",\n  \"players\": ";
    appendArray(out, players);
    out += ",\n  \"settings\": ";
    out += settingsText;
    out += ",\n  \"tournaments\": ";
    appendArray(out, tournaments);
    out += ",\n  \"version\": 1\n}";
    return out;
}

} // namespace oxbeam
