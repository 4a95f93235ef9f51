#pragma once

#include "Models/RandomSource.h"
#include "Models/Uuid.h"

#include <cstdint>

namespace oxbeam {

// Where fresh identifiers come from; tests pass a counting generator.
class UuidGenerator {
public:
    virtual ~UuidGenerator() = default;
    virtual Uuid next() = 0;

    // Random (version 4) UUIDs from the system random generator.
    static UuidGenerator& system();
};

// Version 4 UUIDs drawn from the given random source.
class RandomUuidGenerator final : public UuidGenerator {
public:
    explicit RandomUuidGenerator(RandomSource& random) : random_(random) {}
    Uuid next() override;

private:
    RandomSource& random_;
};

// 00000000-0000-0000-0000-000000000001, ...02, ... in order; for tests.
class SequentialUuidGenerator final : public UuidGenerator {
public:
    explicit SequentialUuidGenerator(std::uint64_t first = 1) : next_(first) {}
    Uuid next() override;

private:
    std::uint64_t next_;
};

} // namespace oxbeam
