#pragma once

#include <QColor>
#include <QLabel>

namespace oxbeam {

// A text on a filled capsule (a rounded rectangle with fully round ends), for badges.
class CapsuleLabel : public QLabel {
    Q_OBJECT
public:
    explicit CapsuleLabel(QWidget* parent = nullptr);

    // Padding around the text: left and right, above and below.
    void setCapsulePadding(int horizontal, int vertical);
    void setFill(QColor fill);
    QColor fill() const { return fill_; }
    void setTextColor(QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

} // namespace oxbeam
