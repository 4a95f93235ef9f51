#pragma once

#include <QColor>
#include <QWidget>

namespace oxbeam {

// A filled circle of a fixed diameter.
class ColorDot : public QWidget {
    Q_OBJECT
public:
    explicit ColorDot(int diameter, QWidget* parent = nullptr);

    void setColor(QColor color);
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

} // namespace oxbeam
