#pragma once

namespace oxbeam {

// The adaptive grid rule of the library screens: as many columns of at least `minimumWidth`
// as fit side by side with `spacing` between them, never fewer than one.
struct AdaptiveGridColumns {
    static constexpr int defaultMinimumWidth = 180;
    static constexpr int defaultSpacing = 12;

    static int count(int width, int minimumWidth = defaultMinimumWidth, int spacing = defaultSpacing);
    // The width of each of `columns` columns sharing `width` (what is left of a pixel goes
    // to the first columns).
    static int cellWidth(int width, int columns, int spacing = defaultSpacing, int column = 0);
};

} // namespace oxbeam
