#include "Features/Common/LabelColor.h"

#include <QPalette>
#include <QWidget>

namespace oxbeam {

namespace {
constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
constexpr QPalette::ColorRole roles[] = {QPalette::WindowText, QPalette::Text};
} // namespace

void setLabelColor(QWidget* label, const QColor& color)
{
    if (!label) return;
    QPalette palette = label->palette();
    bool changed = false;
    for (QPalette::ColorGroup group : groups) {
        for (QPalette::ColorRole role : roles) {
            if (palette.isBrushSet(group, role) && palette.color(group, role) == color) continue;
            palette.setColor(group, role, color);
            changed = true;
        }
    }
    // The live screens restyle on every dart: a label that already has this colour of its own
    // is left alone.
    if (changed) label->setPalette(palette);
}

} // namespace oxbeam
