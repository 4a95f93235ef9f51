#pragma once

#include <QIcon>
#include <QWidget>

namespace oxbeam {

// Shows one icon at a fixed logical size. The icon is drawn at paint time for the scale of
// the screen the window is on, so it stays crisp when the window moves to another screen.
class AppIconView : public QWidget {
    Q_OBJECT
public:
    explicit AppIconView(int size, QWidget* parent = nullptr);

    void setIcon(const QIcon& icon);
    const QIcon& icon() const { return icon_; }

    QSize sizeHint() const override { return {size_, size_}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
    QIcon icon_;
};

} // namespace oxbeam
