/*
 * Fills the whole widget with the primary background, asking the context for the palette at each
 * paint rather than keeping a copy.
 */
#include "Features/Common/BackgroundPage.h"

#include "AppContext.h"

#include <QPainter>

namespace oxbeam {

BackgroundPage::BackgroundPage(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {}

void BackgroundPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), context_.palette().primaryBackground);
}

} // namespace oxbeam
