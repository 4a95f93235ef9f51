#include "Models/JsonDartHit.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<DartHit>::encode(const DartHit& dart)
{
    return JsonObjectWriter()
        .put("id", dart.id)
        .put("sector", dart.sector)
        .put("multiplier", dart.multiplier)
        .take();
}

DartHit JsonCodec<DartHit>::decode(const nlohmann::json& value)
{
    const JsonObjectReader member(value);
    return DartHit{
        .id = member.required<Uuid>("id"),
        .sector = member.required<std::int64_t>("sector"),
        .multiplier = member.required<DartMultiplier>("multiplier"),
    };
}

} // namespace oxbeam
