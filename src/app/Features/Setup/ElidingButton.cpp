/*
 * Keeps a full text apart from the text the button displays, and works out the displayed one again
 * whenever the full text or the width changes. Both size hints are computed from the full text, so
 * a cut button still asks its layout for the room it would need uncut.
 */
#include "Features/Setup/ElidingButton.h"

#include <QStyle>
#include <QStyleOptionButton>

namespace oxbeam {

namespace {
constexpr int shortestTextWidth = 24;
}

ElidingButton::ElidingButton(QWidget* parent) : QPushButton(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidingButton::setFullText(const QString& text)
{
    fullText_ = text;
    setToolTip(text);
    setAccessibleName(text);
    updateGeometry();
    elide();
}

QSize ElidingButton::sizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = fullText_;
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, fullText_);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, text, this);
}

QSize ElidingButton::minimumSizeHint() const
{
    const QSize full = sizeHint();
    const int textWidth = fontMetrics().horizontalAdvance(fullText_);
    // With a text 100 wide and a full width of 130, the minimum is 130 - 100 + 24 = 54. A text
    // narrower than 24 would push that above the full width, so the full width caps it.
    return {std::min(full.width(), full.width() - textWidth + shortestTextWidth), full.height()};
}

void ElidingButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    elide();
}

void ElidingButton::elide()
{
    // The room for the text is what the button has beyond its frame and padding.
    const int full = sizeHint().width();
    const int frame = full - fontMetrics().horizontalAdvance(fullText_);
    const QString shown = width() >= full
                              ? fullText_
                              : fontMetrics().elidedText(fullText_, Qt::ElideRight, std::max(0, width() - frame));
    // The inherited setter is called, so fullText_ keeps the uncut text for the next resize.
    if (shown != text()) QPushButton::setText(shown);
}

} // namespace oxbeam
