#pragma once

namespace oxbeam {

// The window's appearance: dark or light.
enum class ColorScheme { dark, light };

} // namespace oxbeam
