#pragma once

#include "DesignSystem/FeedbackSound.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace oxbeam {

// Our own stand-ins for the three sounds, made from sine partials with a short attack
// and an exponential decay: a bright ping, a low buzz and a glassy chime.
namespace SoundSynthesizer {

inline constexpr int sampleRate = 44100;

// Mono 16-bit samples at `sampleRate`.
std::vector<std::int16_t> samples(FeedbackSound sound);

// A complete RIFF/WAVE file of mono 16-bit PCM.
QByteArray wavFile(const std::vector<std::int16_t>& samples, int rate = sampleRate);

} // namespace SoundSynthesizer

} // namespace oxbeam
