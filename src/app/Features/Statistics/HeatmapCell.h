#pragma once

#include <QColor>
#include <QWidget>

#include <cstdint>

namespace oxbeam {

// One sector of the heat map: its label over its count, on a rounded fill with an outline,
// both coloured by the heat map's intensity rule.
class HeatmapCell : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 8.0;
    static constexpr int verticalPadding = 8;
    static constexpr int lineSpacing = 3;

    explicit HeatmapCell(std::int64_t sector, QWidget* parent = nullptr);

    std::int64_t sector() const { return sector_; }
    // "Bull" for 25, else the number.
    QString label() const;
    std::int64_t count() const { return count_; }
    QString countText() const;

    void showCount(std::int64_t count, const QColor& fill, const QColor& outline, const QColor& labelColor,
              const QColor& countColor);
    QColor fillColor() const { return fill_; }
    QColor outlineColor() const { return outline_; }
    QColor labelColor() const { return labelColor_; }
    QColor countColor() const { return countColor_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int64_t sector_;
    std::int64_t count_ = 0;
    QColor fill_;
    QColor outline_;
    QColor labelColor_;
    QColor countColor_;
};

} // namespace oxbeam
