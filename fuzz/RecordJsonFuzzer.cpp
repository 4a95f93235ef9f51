// Any text either fails to read with JsonDecodingError or reads as records that write and
// read back to the same value.

#include "Models/JsonRecords.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

template <class T>
void readBack(const nlohmann::json& document)
{
    try {
        const T record = oxbeam::fromJson<T>(document);
        const nlohmann::json written = oxbeam::toJson(record);
        if (!(oxbeam::fromJson<T>(oxbeam::parseJsonText(oxbeam::writeJsonText(written))) == record)) std::abort();
    } catch (const oxbeam::JsonDecodingError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    nlohmann::json document;
    try {
        document = oxbeam::parseJsonText(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const oxbeam::JsonDecodingError&) {
        return 0;
    }
    readBack<oxbeam::MatchStateSnapshot>(document);
    readBack<oxbeam::TournamentRecord>(document);
    readBack<oxbeam::PlayerProfile>(document);
    readBack<oxbeam::PlayerComputedStatistics>(document);
    readBack<oxbeam::AppSettingsModel>(document);
    return 0;
}
