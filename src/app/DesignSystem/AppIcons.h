#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

#include <string_view>

namespace oxbeam {

// Our own drawings of the named icons the screens ask for ("house.fill", ...), tinted in
// one colour. Desktop icon themes are not relied on: CI and many desktops have none.
namespace AppIcons {

bool has(std::string_view name);

// An empty pixmap or icon for an unknown name.
QPixmap pixmap(std::string_view name, const QColor& tint, int size, qreal devicePixelRatio = 1.0);
// Drawn at the exact device-pixel size of every use (any size, any scale), so a painter on
// a screen of another scale gets a fresh, crisp drawing; disabled, at 40 % opacity.
QIcon icon(std::string_view name, const QColor& tint);

} // namespace AppIcons

} // namespace oxbeam
