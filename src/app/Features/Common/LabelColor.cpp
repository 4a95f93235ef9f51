#include "Features/Common/LabelColor.h"

#include <QPalette>
#include <QWidget>

namespace oxbeam {

void setLabelColor(QWidget* label, const QColor& color)
{
    if (!label) return;
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::Text, color);
    }
    label->setPalette(palette);
}

} // namespace oxbeam
