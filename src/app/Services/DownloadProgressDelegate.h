#pragma once

#include <cstdint>
#include <functional>

namespace oxbeam {

// Turns one download's byte counts into a fraction for the progress bar. Made for each
// download; whoever sets `onProgress` decides what a late report may still touch.
class DownloadProgressDelegate {
public:
    std::function<void(double fraction)> onProgress;

    // `expected` is the total the server announced; 0 or less (no length given) reports
    // nothing, so the bar stays where it is instead of guessing.
    void didWriteData(std::int64_t written, std::int64_t expected) const;
};

} // namespace oxbeam
