#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace oxbeam {

// A 128-bit identifier. Written as the usual 8-4-4-4-12 upper-case hex text; read in either case.
struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    // The text form, e.g. "E621E1F8-C36C-495A-93FC-0C247A3E6E5F".
    std::string uuidString() const;
    // No value for anything but 36 characters of hex digits with hyphens at 8, 13, 18 and 23.
    static std::optional<Uuid> fromString(std::string_view text);

    friend auto operator<=>(const Uuid&, const Uuid&) = default;
};

} // namespace oxbeam

template <>
struct std::hash<oxbeam::Uuid> {
    std::size_t operator()(const oxbeam::Uuid& id) const noexcept
    {
        std::uint64_t h = 1469598103934665603ull;
        for (auto b : id.bytes) {
            h = (h ^ b) * 1099511628211ull;
        }
        return static_cast<std::size_t>(h);
    }
};
