/*
 * Fills the 16 bytes of new identifiers, either from two 64-bit random words or from a counter.
 */
#include "Models/UuidGenerator.h"

namespace oxbeam {

Uuid RandomUuidGenerator::next()
{
    Uuid id;
    for (std::size_t half = 0; half < 2; ++half) {
        std::uint64_t word = random_.nextUInt64();
        for (std::size_t i = 0; i < 8; ++i) {
            id.bytes[half * 8 + i] = static_cast<std::uint8_t>(word >> (8 * i));
        }
    }
    id.bytes[6] = static_cast<std::uint8_t>((id.bytes[6] & 0x0F) | 0x40); // version 4
    id.bytes[8] = static_cast<std::uint8_t>((id.bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return id;
}

Uuid SequentialUuidGenerator::next()
{
    Uuid id;
    const std::uint64_t value = next_++;
    for (std::size_t i = 0; i < 8; ++i) {
        // The counter goes in big-endian, lowest byte last: 258 gives byte 14 = 1 and byte 15 = 2.
        id.bytes[15 - i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return id;
}

UuidGenerator& UuidGenerator::system()
{
    // Each thread gets its own generator object, built on its first call here.
    thread_local RandomUuidGenerator generator(RandomSource::system());
    return generator;
}

} // namespace oxbeam
