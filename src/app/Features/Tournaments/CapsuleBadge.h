#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QLabel;

namespace oxbeam {

// A short text, with an optional icon before it, on a filled capsule: the winner and bye
// badges of a tournament card. The capsule is painted, so the labels keep the window palette.
class CapsuleBadge : public QWidget {
    Q_OBJECT
public:
    CapsuleBadge(const QString& text, const QFont& font, const QColor& textColor, const QColor& fill,
                 int horizontalPadding, int verticalPadding, const QPixmap& icon = {}, QWidget* parent = nullptr);

    QString text() const;
    QColor fill() const { return fill_; }
    bool hasIcon() const { return icon_ != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* icon_ = nullptr;
    QLabel* text_ = nullptr;
    QColor fill_;
};

} // namespace oxbeam
