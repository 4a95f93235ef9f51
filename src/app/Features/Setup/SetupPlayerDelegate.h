#pragma once

#include <QStyledItemDelegate>

namespace oxbeam {

// Paints a row of the sheet's player list: the chosen mark, the name and, for a bot, its
// badge, on a rounded elevated card with a gap below.
class SetupPlayerDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int padding = 10;
    static constexpr int gap = 6;
    static constexpr int markSize = 16;
    static constexpr qreal cornerRadius = 10.0;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace oxbeam
