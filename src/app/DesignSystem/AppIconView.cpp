/*
 * Holds one icon and paints it centred in the widget's fixed square, asking for the icon's
 * Disabled look while the widget is disabled.
 */
#include "DesignSystem/AppIconView.h"

#include <QPainter>

namespace oxbeam {

AppIconView::AppIconView(int size, QWidget* parent) : QWidget(parent), size_(size)
{
    setFixedSize(size, size);
}

void AppIconView::setIcon(const QIcon& icon)
{
    icon_ = icon;
    update();
}

void AppIconView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    icon_.paint(&painter, rect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

} // namespace oxbeam
