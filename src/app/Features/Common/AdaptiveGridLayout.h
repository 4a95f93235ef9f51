#pragma once

#include <QLayout>
#include <QList>

namespace oxbeam {

// A grid whose number of columns follows its width (AdaptiveGridColumns): the cells fill the
// rows left to right, every column equally wide, each row as tall as its tallest cell. The
// columns are recomputed on every resize.
class AdaptiveGridLayout : public QLayout {
    Q_OBJECT
public:
    explicit AdaptiveGridLayout(QWidget* parent = nullptr, int minimumColumnWidth = 180, int spacing = 12);
    ~AdaptiveGridLayout() override;

    int columnCount() const { return columns_; }
    int minimumColumnWidth() const { return minimumColumnWidth_; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the cells out in `rect` (only measures when `apply` is false); returns the height.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int minimumColumnWidth_;
    int gridSpacing_;
    mutable int columns_ = 1;
};

} // namespace oxbeam
