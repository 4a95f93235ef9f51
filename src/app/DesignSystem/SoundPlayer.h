#pragma once

#include <QString>

namespace oxbeam {

// Plays a named sound without waiting for it to end; a name it does not know is skipped.
// Tests put a recorder in its place to see which sound was asked for.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& name) = 0;
};

} // namespace oxbeam
