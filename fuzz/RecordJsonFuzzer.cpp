// Any text either fails to read with JsonDecodingError or reads as records that write and
// read back to the same value. The reader takes as JSON exactly the texts the writer's library
// takes.

#include "Models/JsonRecords.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

template <class T>
void readBack(std::string_view text)
{
    try {
        const T record = oxbeam::decodeJsonText<T>(text);
        const nlohmann::json written = oxbeam::toJson(record);
        if (!(oxbeam::decodeJsonText<T>(oxbeam::writeJsonText(written)) == record)) std::abort();
    } catch (const oxbeam::JsonDecodingError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool readable = true;
    try {
        oxbeam::readJsonText(text, false, [](oxbeam::JsonValue&) {});
    } catch (const oxbeam::JsonDecodingError&) {
        readable = false;
    }
    // That library takes a zero byte as the end of the text; here it is text after the value.
    const bool acceptedThere =
        text.find('\0') == std::string_view::npos && nlohmann::json::accept(text.begin(), text.end());
    if (readable != acceptedThere) {
        std::fprintf(stderr, "the reader %s JSON the writer's library %s\n", readable ? "takes" : "refuses",
                     readable ? "refuses" : "takes");
        std::abort();
    }
    if (!readable) return 0;
    readBack<oxbeam::MatchStateSnapshot>(text);
    readBack<oxbeam::TournamentRecord>(text);
    readBack<oxbeam::PlayerProfile>(text);
    readBack<oxbeam::PlayerComputedStatistics>(text);
    readBack<oxbeam::AppSettingsModel>(text);
    return 0;
}
