#pragma once

#include "Repositories/FileSystem.h"

#include <chrono>
#include <optional>
#include <string>
#include <system_error>

namespace oxbeam {

// Whether a failed open or read may work a moment later: EINTR, EAGAIN / EWOULDBLOCK (a file
// lease on a network share, say).
bool isTransientFileError(const std::error_code& error);

// FileSystem::readFile, tried again for about half a second while it fails transiently.
// `pause` is the wait between attempts.
std::optional<std::string> readFileRetryingTransientErrors(
    FileSystem& fileSystem, const std::string& path, std::error_code* error,
    std::chrono::milliseconds pause = std::chrono::milliseconds(25), int attempts = 20);

} // namespace oxbeam
