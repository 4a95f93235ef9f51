/*
 * Reads a file, reading again after a pause while the error is one that may pass.
 */
#include "Repositories/TransientReadRetry.h"

#include <cerrno>
#include <thread>

namespace oxbeam {

bool isTransientFileError(const std::error_code& error)
{
    // The numbers below are errno values, so a code from another category counts as final.
    if (error.category() != std::system_category()) return false;
    const int number = error.value();
    return number == EINTR || number == EAGAIN || number == EWOULDBLOCK;
}

std::optional<std::string> readFileRetryingTransientErrors(FileSystem& fileSystem, const std::string& path,
                                                           std::error_code* error, std::chrono::milliseconds pause,
                                                           int attempts)
{
    std::error_code reason;
    for (int attempt = 1;; ++attempt) {
        auto bytes = fileSystem.readFile(path, &reason);
        // The last attempt returns without sleeping: 20 attempts at 25 ms wait 19 times, 475 ms in
        // all.
        if (bytes || !isTransientFileError(reason) || attempt >= attempts) {
            if (error) *error = reason;
            return bytes;
        }
        std::this_thread::sleep_for(pause);
    }
}

} // namespace oxbeam
