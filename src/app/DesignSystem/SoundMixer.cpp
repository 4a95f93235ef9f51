/*
 * Keeps a read position for each playing sound, adds the voices up sample by sample, and drops the
 * finished ones once the block is filled.
 */
#include "DesignSystem/SoundMixer.h"

#include <algorithm>
#include <limits>

namespace oxbeam {

void SoundMixer::start(Samples samples)
{
    if (!samples || samples->empty()) return;
    voices_.push_back({std::move(samples), 0});
    ++started_;
}

void SoundMixer::mix(std::span<std::int16_t> out)
{
    constexpr int low = std::numeric_limits<std::int16_t>::min();
    constexpr int high = std::numeric_limits<std::int16_t>::max();
    for (std::int16_t& sample : out) {
        int sum = 0;
        for (Voice& voice : voices_) {
            if (voice.position < voice.samples->size()) sum += (*voice.samples)[voice.position++];
        }
        // The sum is an int, so 30000 + 10000 makes 40000 and is clamped to 32767 instead of
        // wrapping to a negative sample.
        sample = static_cast<std::int16_t>(std::clamp(sum, low, high));
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.samples->size(); });
}

} // namespace oxbeam
