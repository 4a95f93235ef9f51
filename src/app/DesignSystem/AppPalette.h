#pragma once

#include <QColor>
#include <QMetaType>

namespace oxbeam {

// The nine named colours every screen draws with.
struct AppPalette {
    QColor primaryBackground;
    QColor secondaryBackground;
    QColor elevatedCard;
    QColor accent;
    QColor error;
    QColor warningGold;
    QColor primaryText;
    QColor secondaryText;
    QColor border;

    // Built once on first use; callers get copies if they keep one.
    static const AppPalette& dark();
    static const AppPalette& light();

    friend bool operator==(const AppPalette&, const AppPalette&) = default;
};

} // namespace oxbeam

Q_DECLARE_METATYPE(oxbeam::AppPalette)
