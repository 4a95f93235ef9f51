#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace oxbeam {

// The one source of chance in the core (killer numbers, shuffles, bot throws).
// Also a UniformRandomBitGenerator, so it works with <algorithm> and <random>.
class RandomSource {
public:
    using result_type = std::uint64_t;

    virtual ~RandomSource() = default;
    virtual std::uint64_t nextUInt64() = 0;

    // An integer in [low, high], both included; low when high < low.
    virtual std::int64_t uniformInt(std::int64_t low, std::int64_t high);
    // A real number in [0, 1).
    virtual double uniformReal();

    // Fisher-Yates with uniformInt, so a scripted source gives a known order.
    template <class T>
    void shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(uniformInt(0, static_cast<std::int64_t>(i) - 1));
            using std::swap;
            swap(items[i - 1], items[j]);
        }
    }

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() { return nextUInt64(); }

    // The system generator, seeded from std::random_device once per thread.
    static RandomSource& system();
};

// A deterministic generator for tests and benchmarks.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : state_(seed) {}
    std::uint64_t nextUInt64() override;

private:
    std::uint64_t state_;
};

} // namespace oxbeam
