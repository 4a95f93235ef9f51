#pragma once

#include "Models/AppSettingsModel.h"
#include "Models/JsonCodec.h"

namespace oxbeam {

// All nine members are required; nothing is defaulted on reading.
template <>
struct JsonCodec<AppSettingsModel> {
    static nlohmann::json encode(const AppSettingsModel& settings);
    static AppSettingsModel decode(JsonValue& value);
};

} // namespace oxbeam
