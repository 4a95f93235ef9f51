/*
 * Divides the bytes written by the announced total, clamping the result: 150 of 100 bytes reports
 * 1.0.
 */
#include "Services/DownloadProgressDelegate.h"

#include <algorithm>

namespace oxbeam {

void DownloadProgressDelegate::didWriteData(std::int64_t written, std::int64_t expected) const
{
    if (expected <= 0 || !onProgress) return;
    const double fraction = static_cast<double>(written) / static_cast<double>(expected);
    onProgress(std::clamp(fraction, 0.0, 1.0));
}

} // namespace oxbeam
