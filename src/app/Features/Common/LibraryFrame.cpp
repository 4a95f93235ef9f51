/*
 * Sets up a scroll area around a single content widget and its vertical layout, and fills the
 * viewport behind them with the theme's background.
 */
#include "Features/Common/LibraryFrame.h"

#include "DesignSystem/AppPaletteEnvironment.h"

#include <QPainter>
#include <QVBoxLayout>

namespace oxbeam {

LibraryFrame::LibraryFrame(int spacing, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The content widget follows the viewport's width; with the horizontal bar off, there would be
    // no other way to reach wider content.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The frame paints the background itself, from the app palette of its environment.
    viewport()->setAutoFillBackground(false);

    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("libraryContent"));
    content_->setAutoFillBackground(false);
    stack_ = new QVBoxLayout(content_);
    stack_->setContentsMargins(padding, padding, padding, padding);
    stack_->setSpacing(spacing);
    setWidget(content_);
}

void LibraryFrame::paintEvent(QPaintEvent*)
{
    // A scroll area receives the paint events of its viewport here, so the painter has to be
    // opened on the viewport, not on the frame.
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), appPalette(this).primaryBackground);
}

} // namespace oxbeam
