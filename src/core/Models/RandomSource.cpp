/*
 * Turns raw 64-bit draws into bounded integers and reals, and supplies a per-thread generator and
 * a repeatable seeded one. Both conversions draw through the virtual nextUInt64, so a subclass has
 * to implement only that.
 */
#include "Models/RandomSource.h"

#include <random>

namespace oxbeam {

std::int64_t RandomSource::uniformInt(std::int64_t low, std::int64_t high)
{
    if (high <= low) return low;
    // Unsigned subtraction wraps where the signed one could overflow: low -1 and high 1 still give
    // 2.
    const auto span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
    // For the full 64-bit range, span + 1 would wrap to 0 and the remainder below would divide by
    // zero.
    if (span == std::numeric_limits<std::uint64_t>::max()) {
        return static_cast<std::int64_t>(nextUInt64());
    }
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t range = span + 1;
    // A multiple of range: for range 6 the remainder is 3, so the top four draws are repeated.
    const std::uint64_t limit = max() - max() % range;
    std::uint64_t draw;
    do {
        draw = nextUInt64();
    } while (draw >= limit);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + draw % range);
}

double RandomSource::uniformReal()
{
    // Keeps 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53 and never
    // rounds up to 1.
    return static_cast<double>(nextUInt64() >> 11) * 0x1.0p-53;
}

namespace {

class SystemRandomSource final : public RandomSource {
public:
    SystemRandomSource() : engine_(seed()) {}
    std::uint64_t nextUInt64() override { return engine_(); }

private:
    static std::seed_seq::result_type seedWord(std::random_device& device) { return device(); }
    static std::mt19937_64 seed()
    {
        std::random_device device;
        std::seed_seq sequence{seedWord(device), seedWord(device), seedWord(device), seedWord(device),
                               seedWord(device), seedWord(device), seedWord(device), seedWord(device)};
        return std::mt19937_64(sequence);
    }
    std::mt19937_64 engine_;
};

} // namespace

RandomSource& RandomSource::system()
{
    thread_local SystemRandomSource source;
    return source;
}

std::uint64_t SeededRandomSource::nextUInt64()
{
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace oxbeam
