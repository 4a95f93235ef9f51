#pragma once

#include <QPushButton>

namespace oxbeam {

// A push button that, given less room than its text needs, shows the text cut with an
// ellipsis (the full text stays its tooltip and accessible name) instead of overflowing.
class ElidingButton : public QPushButton {
    Q_OBJECT
public:
    explicit ElidingButton(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return fullText_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString fullText_;
};

} // namespace oxbeam
