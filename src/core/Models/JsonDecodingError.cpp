/*
 * Builds the message of a decoding error as the path to the faulty value followed by the reason.
 * The error starts without a path, and each enclosing level that catches it, such as
 * readJsonElement, prepends its own step, innermost first.
 */
#include "Models/JsonDecodingError.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace oxbeam {

namespace {

bool isPlainIdentifier(std::string_view name)
{
    if (name.empty()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0)) return false;
    }
    return true;
}

} // namespace

JsonDecodingError::JsonDecodingError(std::string reason)
    : reason_(std::move(reason))
    , message_(reason_)
{
}

void JsonDecodingError::prependMember(std::string_view name)
{
    if (isPlainIdentifier(name)) {
        prependStep(std::string(name));
    } else {
        prependKey(name);
    }
}

void JsonDecodingError::prependKey(std::string_view name)
{
    // Dumping as JSON escapes quotes and control characters; the replace handler keeps a name with
    // invalid UTF-8 from throwing here.
    const std::string quoted =
        nlohmann::json(std::string(name)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    prependStep("[" + quoted + "]");
}

void JsonDecodingError::prependIndex(std::size_t index)
{
    // Appended, not "[" + text: g++ 12 at -O2 and above warns falsely (-Wrestrict) about the
    // insert that `literal + std::string&&` inlines.
    std::string step = "[";
    step += std::to_string(index);
    step += ']';
    prependStep(std::move(step));
}

void JsonDecodingError::prependStep(std::string step)
{
    // A dot is needed only before a name. Index 2, then member darts, then index 0 give "[2]",
    // "darts[2]" and "[0].darts[2]".
    if (!path_.empty() && path_.front() != '[') step.push_back('.');
    path_ = std::move(step) + path_;
    message_ = path_ + ": " + reason_;
}

} // namespace oxbeam
