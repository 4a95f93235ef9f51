/*
 * Puts a DartsCard with icon, title and player range inside a QAbstractButton: the button handles
 * clicks and focus, the card does the drawing. Texts and colours come from outside through
 * setTexts() and restyle(), and the icon is first drawn when restyle() brings an accent.
 */
#include "Features/Home/HomeModeCard.h"

#include "DesignSystem/AppIcons.h"
#include "DesignSystem/DartsCard.h"
#include "DesignSystem/TextStyle.h"
#include "Features/Home/HomeTexts.h"
#include "Features/Common/LabelColor.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace oxbeam {

namespace {
// Used for both the label and the pixmap, so the icon fills its label exactly.
constexpr int modeIconSize = 22;
}

HomeModeCard::HomeModeCard(GameMode mode, QWidget* parent) : QAbstractButton(parent), mode_(mode)
{
    // The id is passed with its length, so it needn't end in a null character.
    setObjectName(QStringLiteral("homeModeCard_%1").arg(QLatin1String(id(mode).data(), id(mode).size())));
    setCursor(Qt::PointingHandCursor);
    // Focus comes with the Tab key but not with a click, so the mouse doesn't leave the focus
    // outline behind.
    setFocusPolicy(Qt::TabFocus);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    icon_ = new QLabel(body);
    icon_->setFixedSize(modeIconSize, modeIconSize);
    title_ = new QLabel(body);
    title_->setFont(textStyleFont(TextStyle::headline));
    range_ = new QLabel(body);
    range_->setFont(textStyleFont(TextStyle::caption));
    column->addWidget(icon_);
    column->addWidget(title_);
    column->addWidget(range_);

    card_ = dartsCard(body, false, std::nullopt, this);
    // The card only shows; the button under it takes the clicks.
    card_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card_);
}

QString HomeModeCard::title() const
{
    return title_->text();
}

QString HomeModeCard::playerRange() const
{
    return range_->text();
}

void HomeModeCard::setTexts(const QString& title, const QString& playerRange)
{
    title_->setText(title);
    range_->setText(playerRange);
    // The button's own text isn't painted, as paintEvent() is empty; the visible title is the
    // label's.
    setText(title);
    setAccessibleName(title + QStringLiteral(", ") + playerRange);
    setToolTip(title);
}

void HomeModeCard::restyle(const QColor& accent, const QColor& primaryText, const QColor& secondaryText)
{
    setLabelColor(title_, primaryText);
    setLabelColor(range_, secondaryText);
    // accent_ starts as an invalid colour, so the first valid accent differs from it and draws the
    // icon.
    if (accent_ != accent) {
        accent_ = accent;
        redrawIcon();
    }
    update();
}

void HomeModeCard::redrawIcon()
{
    icon_->setPixmap(AppIcons::pixmap(HomeTexts::modeIconName(mode_), accent_, modeIconSize, devicePixelRatioF()));
}

void HomeModeCard::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    // Another screen may have another pixel ratio, for which the pixmap must be made again. Before
    // the first restyle() there is no accent to draw with.
    if (event->type() == QEvent::ScreenChangeInternal && accent_.isValid()) redrawIcon();
}

void HomeModeCard::paintEvent(QPaintEvent*)
{
    // The card draws the whole button.
}

void HomeModeCard::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    // Keyboard focus shows as the accent outline of a highlighted card.
    card_->setHighlighted(true);
}

void HomeModeCard::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    card_->setHighlighted(false);
}

} // namespace oxbeam
