/*
 * Stores a palette as a dynamic property on a widget and finds it again by walking up the parents,
 * so one call on a window serves everything inside it.
 */
#include "DesignSystem/AppPaletteEnvironment.h"

#include <QVariant>
#include <QWidget>

namespace oxbeam {

namespace {
constexpr const char* paletteProperty = "oxbeamAppPalette";
}

void setAppPalette(QWidget* widget, const AppPalette& palette)
{
    if (!widget) return;
    widget->setProperty(paletteProperty, QVariant::fromValue(palette));
    // Everything below paints from the environment, so all of it has to redraw.
    widget->update();
    for (QWidget* child : widget->findChildren<QWidget*>()) child->update();
}

AppPalette appPalette(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(paletteProperty);
        // An unset property yields an invalid QVariant, whose type differs, so the walk goes on.
        if (value.metaType() == QMetaType::fromType<AppPalette>()) return value.value<AppPalette>();
    }
    return AppPalette::dark();
}

} // namespace oxbeam
