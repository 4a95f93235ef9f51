#pragma once

#include "DesignSystem/AppPalette.h"

#include <QElapsedTimer>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace oxbeam {

// Paints a history row as a card (mode title over the start time, "Open" and a delete
// button on the right) and turns clicks on the two buttons into signals. Nothing per row
// is built: the list asks only for the rows on screen.
class MatchHistoryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Part { none, open, remove };

    explicit MatchHistoryDelegate(QObject* parent = nullptr);

    void setPalette(const AppPalette& palette);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    static Part partAt(const QRect& item, const QPoint& point);

signals:
    // The id (text form) of the row whose button was clicked.
    void openClicked(const QString& matchId);
    void deleteClicked(const QString& matchId);

private:
    void paintButton(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect, const QString& text,
                     const QPixmap& icon, bool pressed, bool hovered) const;
    const QPixmap& trashIcon(qreal devicePixelRatio) const;

    AppPalette palette_ = AppPalette::dark();
    QPersistentModelIndex pressedIndex_;
    Part pressedPart_ = Part::none;
    QElapsedTimer lastClick_;
    QPoint lastClickAt_;
    mutable QPixmap trash_;
};

} // namespace oxbeam
