#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>

namespace oxbeam {

// A short text, with an optional icon before it, on a filled capsule (a rounded rectangle
// with fully round ends). The capsule is painted, so the label keeps the window palette.
class CapsuleBadge : public QLabel {
    Q_OBJECT
public:
    explicit CapsuleBadge(QWidget* parent = nullptr);
    CapsuleBadge(const QString& text, const QFont& font, const QColor& textColor, const QColor& fill,
                 int horizontalPadding, int verticalPadding, const QPixmap& icon = {}, QWidget* parent = nullptr);

    // Padding around the icon and text: left and right, above and below.
    void setPadding(int horizontal, int vertical);
    void setFill(QColor fill);
    QColor fill() const { return fill_; }
    void setTextColor(QColor color);
    void setIcon(const QPixmap& icon);
    bool hasIcon() const { return !icon_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateMargins();

    QColor fill_;
    QPixmap icon_;
    int horizontalPadding_ = 0;
    int verticalPadding_ = 0;
};

} // namespace oxbeam
