#pragma once

#include <cerrno>
#include <string>
#include <system_error>

namespace oxbeam {

// How one file operation ended: it worked, or the system's error. Tests truthy like the
// bool it replaces, and carries the reason for what the user is told.
class FileResult {
public:
    FileResult() = default;

    static FileResult failure(int errorNumber) { return FileResult(std::error_code(errorNumber, std::system_category())); }
    static FileResult failure(std::error_code error) { return FileResult(error); }
    // The reason left in errno by the system call that just failed.
    static FileResult lastSystemError() { return failure(errno != 0 ? errno : EIO); }

    explicit operator bool() const { return !error_; }
    const std::error_code& error() const { return error_; }
    // The system's text for the error, e.g. "No space left on device"; empty on success.
    std::string errorText() const { return error_ ? error_.message() : std::string(); }

private:
    explicit FileResult(std::error_code error) : error_(error) {}
    std::error_code error_;
};

} // namespace oxbeam
