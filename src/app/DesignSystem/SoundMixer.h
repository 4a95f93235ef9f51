#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace oxbeam {

// Adds up the sounds that are playing into one stream of mono 16-bit samples. A sound
// started while others still ring plays on top of them, from its first sample; none is
// cut short or dropped. No Qt, no device: the player feeds a device from it.
class SoundMixer {
public:
    using Samples = std::shared_ptr<const std::vector<std::int16_t>>;

    // Starts `samples` at the next sample mixed.
    void start(Samples samples);

    // Fills `out` with the sum of the sounds playing (clipped to 16 bits), silence where
    // none is, and moves on by its length.
    void mix(std::span<std::int16_t> out);

    bool isIdle() const { return voices_.empty(); }
    int playing() const { return static_cast<int>(voices_.size()); }
    int started() const { return started_; }

private:
    struct Voice {
        Samples samples;
        std::size_t position = 0;
    };

    std::vector<Voice> voices_;
    int started_ = 0;
};

} // namespace oxbeam
