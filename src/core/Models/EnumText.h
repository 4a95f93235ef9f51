#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace oxbeam {

// Every enumeration with a stored text form specialises EnumCases next to its declaration:
//
//   template <> struct EnumCases<GameMode> {
//       static constexpr std::string_view typeName = "GameMode";
//       static constexpr std::array values{
//           std::pair{GameMode::x01, std::string_view{"x01"}}, ...};
//   };
//
// and gets rawValue, fromRawValue and allCases from here. The order of `values` is the
// declaration order, which screens use for their choices.
template <class E>
struct EnumCases;

template <class E>
concept TextEnum = requires { EnumCases<E>::values; EnumCases<E>::typeName; };

template <TextEnum E>
constexpr std::string_view rawValue(E value)
{
    for (const auto& [item, text] : EnumCases<E>::values) {
        if (item == value) return text;
    }
    return {};
}

// Exact, case-sensitive match of the raw text; no value for any other text.
template <TextEnum E>
constexpr std::optional<E> fromRawValue(std::string_view text)
{
    for (const auto& [item, name] : EnumCases<E>::values) {
        if (name == text) return item;
    }
    return std::nullopt;
}

template <TextEnum E>
constexpr auto allCases()
{
    constexpr auto& values = EnumCases<E>::values;
    std::array<E, values.size()> cases{};
    for (std::size_t i = 0; i < values.size(); ++i) cases[i] = values[i].first;
    return cases;
}

template <TextEnum E>
constexpr std::string_view enumTypeName()
{
    return EnumCases<E>::typeName;
}

} // namespace oxbeam
