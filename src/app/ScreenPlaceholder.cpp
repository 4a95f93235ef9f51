/*
 * Shows a single title on a plain background, fetched through a callback instead of stored as
 * fixed text. Changes of settings and of theme both lead to refresh(), which calls the source
 * again and repaints.
 */
#include "ScreenPlaceholder.h"

#include "AppContext.h"
#include "DesignSystem/TextStyle.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oxbeam {

ScreenPlaceholder::ScreenPlaceholder(AppContext& context, TitleSource title, QWidget* parent)
    : QWidget(parent), context_(context), titleSource_(std::move(title))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    title_ = new QLabel(this);
    title_->setFont(textStyleFont(TextStyle::largeTitle, QFont::Bold));
    layout->addWidget(title_, 0, Qt::AlignLeft | Qt::AlignTop);
    // Takes up the spare height, so the title stays at the top.
    layout->addStretch(1);
    connect(&context_, &AppContext::settingsChanged, this, &ScreenPlaceholder::refresh);
    connect(&context_, &AppContext::themeChanged, this, &ScreenPlaceholder::refresh);
    refresh();
}

QString ScreenPlaceholder::title() const
{
    return title_->text();
}

void ScreenPlaceholder::refresh()
{
    // An empty std::function would throw when called, so a missing source gives an empty title.
    title_->setText(titleSource_ ? titleSource_() : QString());
    // The text takes the window palette's text colour, the theme's primary text.
    update();
}

void ScreenPlaceholder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), context_.palette().primaryBackground);
}

} // namespace oxbeam
