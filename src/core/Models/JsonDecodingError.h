#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace oxbeam {

// A document that cannot be read. what() says where and why, for example
// `matches[3].events[12].kind: "Finished" is not a GameEventKind`; the readers add the
// path on the way out, so the success path never builds it.
class JsonDecodingError : public std::exception {
public:
    explicit JsonDecodingError(std::string reason);

    // Dotted member names and [index] steps from the document root; empty at the root itself.
    const std::string& path() const noexcept { return path_; }
    const std::string& reason() const noexcept { return reason_; }
    const char* what() const noexcept override { return message_.c_str(); }

    // Member names that are not plain identifiers are written as ["name"].
    void prependMember(std::string_view name);
    // A member that stands for a map key: always ["name"].
    void prependKey(std::string_view name);
    void prependIndex(std::size_t index);

private:
    void prependStep(std::string step);

    std::string path_;
    std::string reason_;
    std::string message_;
};

} // namespace oxbeam
