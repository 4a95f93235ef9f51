/*
 * Writes a dart as an object of id, sector and multiplier and reads it back; each field goes
 * through its own codec, so an unknown ring number fails there.
 */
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

DartHit JsonCodec<DartHit>::decode(JsonValue& value)
{
    DartHit record;
    JsonObjectReader(value)
        .required("id", record.id)
        .required("sector", record.sector)
        .required("multiplier", record.multiplier)
        .read();
    return record;
}

} // namespace oxbeam
