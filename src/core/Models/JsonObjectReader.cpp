/*
 * Matches the members of a JSON object, in whatever order they come, to the fields named
 * beforehand. One pass over the object fills the fields and stores faults instead of throwing
 * them; only afterwards is one fault chosen by the order of naming. A reader serves for one
 * read(), since the seen flags and stored faults are not reset.
 */
#include "Models/JsonObjectReader.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <utility>

namespace oxbeam {

void JsonObjectReader::read()
{
    std::string_view previous;
    // Needed because an empty first name would otherwise compare as equal to the empty previous
    // and look like a repeat.
    bool firstName = true;
    value_.forEachMember([&](std::string_view name, JsonValue& value) {
        // The writer puts the names in text order, each once, and no others.
        if (!firstName && name <= previous) value_.context().writerSpelling = false;
        firstName = false;
        previous = name;
        // Length and first letter rule out nearly every other name before the bytes are compared.
        std::size_t index = 0;
        const auto matches = [&](std::string_view candidate) {
            return candidate.size() == name.size()
                   && (name.empty()
                       || (candidate.front() == name.front()
                           && std::memcmp(candidate.data(), name.data(), name.size()) == 0));
        };
        while (index < count_ && !matches(members_[index].name)) ++index;
        if (index == count_) {
            value_.context().writerSpelling = false;
            value.checkUnread();
            return;
        }
        Member& member = members_[index];
        const bool again = member.seen;
        member.seen = true;
        const auto fault = [&] {
            return std::find_if(faults_.begin(), faults_.end(), [&](const auto& f) { return f.first == index; });
        };
        try {
            member.readInto(value, member.target);
            // A later good value cancels the fault of an earlier one: with "kind" first unreadable
            // and then valid, the valid one stands and no error is left.
            if (again && !faults_.empty()) {
                if (const auto found = fault(); found != faults_.end()) faults_.erase(found);
            }
        } catch (JsonDecodingError& error) {
            if (const auto found = fault(); found != faults_.end()) {
                found->second = std::move(error);
            } else {
                faults_.emplace_back(index, std::move(error));
            }
        }
    });
    // With id, kind and summary named in that order, a bad summary and no id gives "id is
    // missing", while a bad id and no kind gives the fault of id.
    if (!faults_.empty()) {
        auto first = std::min_element(faults_.begin(), faults_.end(),
                                      [](const auto& a, const auto& b) { return a.first < b.first; });
        // A member missing before the first fault is reported first.
        for (std::size_t i = 0; i < first->first; ++i) {
            if (members_[i].required && !members_[i].seen) {
                JsonDecodingError error("required member is missing");
                error.prependMember(members_[i].name);
                throw error;
            }
        }
        first->second.prependMember(members_[first->first].name);
        throw first->second;
    }
    // No value failed to read, so only absence is left to check, and the first missing required
    // member is reported.
    for (std::size_t i = 0; i < count_; ++i) {
        const Member& member = members_[i];
        if (member.required && !member.seen) {
            JsonDecodingError error("required member is missing");
            error.prependMember(member.name);
            throw error;
        }
    }
}

} // namespace oxbeam
