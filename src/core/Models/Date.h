#pragma once

#include <chrono>

namespace oxbeam {

// A point in time. Stored files keep whole seconds in UTC.
using Date = std::chrono::system_clock::time_point;

} // namespace oxbeam
