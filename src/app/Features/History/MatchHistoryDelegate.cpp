/*
 * Draws each history row and recognizes clicks on its two painted buttons, which exist only as
 * rectangles. Painting, clicks and tooltips take those rectangles from the same layout, so what is
 * seen is also what reacts. A press stores its row and button, the paint method shows that button
 * sunken, and a release on the same one emits the signal with the match's id. The time and place
 * of the last click are kept to ignore the second half of a double click.
 */
#include "Features/History/MatchHistoryDelegate.h"

#include "DesignSystem/AppIcons.h"
#include "DesignSystem/DartsCard.h"
#include "Features/History/HistoryRowLayout.h"
#include "Features/History/MatchHistoryModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>

namespace oxbeam {

namespace {
constexpr int trashIconSize = 14;
}

MatchHistoryDelegate::MatchHistoryDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void MatchHistoryDelegate::setPalette(const AppPalette& palette)
{
    if (palette_ == palette) return;
    palette_ = palette;
    // The icon is drawn in the palette's error colour, so it is dropped here and made again at the
    // next paint.
    trash_ = QPixmap();
}

const QPixmap& MatchHistoryDelegate::trashIcon(qreal devicePixelRatio) const
{
    // Drawn once per palette and scale, not for every row painted.
    if (trash_.isNull() || !qFuzzyCompare(trash_.devicePixelRatio(), devicePixelRatio)) {
        // The cache is mutable because painting is const. It holds one scale at a time, so a
        // window moved to a screen with another scale replaces the icon.
        trash_ = AppIcons::pixmap("trash", palette_.error, trashIconSize, devicePixelRatio);
    }
    return trash_;
}

MatchHistoryDelegate::Part MatchHistoryDelegate::partAt(const QRect& item, const QPoint& point)
{
    // The item and the point must be in the same coordinates, those of the viewport. The gaps
    // between the buttons and the rest of the card count as none.
    const HistoryRowLayout layout = HistoryRowLayout::in(item);
    if (layout.openButton.contains(point)) return Part::open;
    if (layout.deleteButton.contains(point)) return Part::remove;
    return Part::none;
}

QSize MatchHistoryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The 400 is a stand-by for an option that carries no width yet; the height is the same for
    // each row, as the list's uniform sizes require.
    return {option.rect.width() > 0 ? option.rect.width() : 400, HistoryRowLayout::rowHeight()};
}

void MatchHistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const HistoryRowLayout layout = HistoryRowLayout::in(option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // The shared card look: secondary background, radius 16, a 1-point border.
    QPainterPath card;
    card.addRoundedRect(QRectF(layout.card), DartsCard::cornerRadius, DartsCard::cornerRadius);
    painter->fillPath(card, palette_.secondaryBackground);
    QPen border(palette_.border, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter->setPen(border);
    painter->setBrush(Qt::NoBrush);
    // A stroke is centred on its path, so a 1-point line is moved in by 0.5 to stay within the
    // card. The radius shrinks by the same amount to keep the corners parallel to the fill.
    painter->drawRoundedRect(QRectF(layout.card).adjusted(0.5, 0.5, -0.5, -0.5), DartsCard::cornerRadius - 0.5,
                             DartsCard::cornerRadius - 0.5);
    // Marks the row the keyboard acts on. The line is 2 wide and inset by 1, so its outer edge
    // meets the card's edge and it covers the border.
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(palette_.accent, 2.0));
        painter->drawRoundedRect(QRectF(layout.card).adjusted(1, 1, -1, -1), DartsCard::cornerRadius - 1,
                                 DartsCard::cornerRadius - 1);
    }

    painter->setFont(HistoryRowLayout::titleFont());
    painter->setPen(palette_.primaryText);
    const QString title = index.data(MatchHistoryModel::TitleRole).toString();
    // Elided with the painter's current metrics, so the font must be set before this line.
    painter->drawText(layout.title, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(title, Qt::ElideRight, layout.title.width()));
    painter->setFont(HistoryRowLayout::dateFont());
    painter->setPen(palette_.secondaryText);
    const QString date = index.data(MatchHistoryModel::DateTextRole).toString();
    painter->drawText(layout.date, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(date, Qt::ElideRight, layout.date.width()));

    // The validity check matters once a pressed row has been removed: its persistent index is then
    // invalid and must match nothing.
    const bool pressedRow = pressedIndex_.isValid() && pressedIndex_ == index;
    // This point lies outside the viewport, so neither button is drawn as hovered unless the
    // pointer is over this row.
    QPoint pointer(-1, -1);
    // Rows lie in the viewport's coordinates, not the view's.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        view && (option.state & QStyle::State_MouseOver)) {
        // The option tells only that the pointer is somewhere on the row; which button it is on
        // has to be worked out from the cursor's position at paint time.
        pointer = view->viewport()->mapFromGlobal(QCursor::pos());
    }
    paintButton(painter, option, layout.openButton, QStringLiteral("Open"), QPixmap(),
                pressedRow && pressedPart_ == Part::open, layout.openButton.contains(pointer));
    paintButton(painter, option, layout.deleteButton, QString(), trashIcon(painter->device()->devicePixelRatioF()),
                pressedRow && pressedPart_ == Part::remove, layout.deleteButton.contains(pointer));
    painter->restore();
}

void MatchHistoryDelegate::paintButton(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                       const QString& text, const QPixmap& icon, bool pressed, bool hovered) const
{
    // The current style draws the button from this description, so it looks like a real push
    // button without a widget per row.
    QStyleOptionButton button;
    button.rect = rect;
    button.text = text;
    button.state = QStyle::State_Enabled | (pressed ? QStyle::State_Sunken : QStyle::State_Raised);
    if (hovered) button.state |= QStyle::State_MouseOver;
    button.palette = option.palette;
    if (!icon.isNull()) {
        button.icon = QIcon(icon);
        button.iconSize = QSize(trashIconSize, trashIconSize);
    }
    painter->setFont(HistoryRowLayout::buttonFont());
    // The metrics must belong to the font just set on the painter, or the style would measure the
    // label with one font and draw it with another. The caller's restore() undoes the font.
    button.fontMetrics = painter->fontMetrics();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

bool MatchHistoryDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                       const QModelIndex& index)
{
    // Receives the view's mouse events for a row. Returns true when a button has used the event
    // and false when it may be treated as an ordinary event on the row.
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const Part part = partAt(option.rect, mouse->position().toPoint());
    auto* view = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(option.widget));

    // The second press of a double click is no click of its own: by then the first one may
    // have deleted its row and moved the next match under the pointer. (The view turns a
    // double click on a row that changed into a plain press, so the time tells it apart.)
    const QPoint where = mouse->position().toPoint();
    // A press counts as the second one if Qt says so, or if it follows a finished click within the
    // double-click interval and close to the same place. Before the first click lastClick_ is
    // invalid and only Qt's own verdict counts.
    const bool secondOfDouble = type == QEvent::MouseButtonDblClick ||
                                (lastClick_.isValid() && lastClick_.elapsed() < QApplication::doubleClickInterval() &&
                                 (where - lastClickAt_).manhattanLength() < QApplication::startDragDistance());
    if (type != QEvent::MouseButtonRelease && secondOfDouble) {
        // With no pressed part left, the release that follows can't become a click. Invalidating
        // the timer lets a third press start a new click.
        pressedIndex_ = QPersistentModelIndex();
        pressedPart_ = Part::none;
        lastClick_.invalidate();
        return part != Part::none;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // A persistent index follows its row when others are inserted or removed above it, and
        // becomes invalid if the row itself goes. A sync between press and release therefore can't
        // pass the click on to another match.
        pressedIndex_ = part == Part::none ? QPersistentModelIndex() : QPersistentModelIndex(index);
        pressedPart_ = part;
        // Repaints the row so the button appears sunken; the release does the same to raise it
        // again.
        if (view) view->update(index);
        return part != Part::none;
    }

    // Press and release must agree on both row and button: pressing "Open" and letting go over the
    // delete button gives remove against open, and nothing happens.
    const bool clicked = part != Part::none && pressedPart_ == part && pressedIndex_ == index;
    // Reset before any signal is raised, so a slot that repaints or changes the list finds no
    // button held down.
    pressedIndex_ = QPersistentModelIndex();
    pressedPart_ = Part::none;
    if (view) view->update(index);
    if (!clicked) return false;
    // Only a completed click starts the time; a press that was dragged away doesn't block the next
    // one.
    lastClick_.start();
    lastClickAt_ = where;
    // Raised last: a delete removes this very row from the model.
    const QString id = index.data(MatchHistoryModel::IdRole).toString();
    if (part == Part::open) {
        emit openClicked(id);
    } else {
        emit deleteClicked(id);
    }
    return true;
}

bool MatchHistoryDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                     const QModelIndex& index)
{
    if (event->type() == QEvent::ToolTip) {
        // The painted buttons have no tooltips of their own, so the text is chosen by the part
        // under the pointer. Elsewhere on the row the base class decides.
        switch (partAt(option.rect, event->pos())) {
        case Part::open: QToolTip::showText(event->globalPos(), QStringLiteral("Open"), view); return true;
        case Part::remove:
            QToolTip::showText(event->globalPos(), index.data(MatchHistoryModel::DeleteLabelRole).toString(), view);
            return true;
        case Part::none: break;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace oxbeam
