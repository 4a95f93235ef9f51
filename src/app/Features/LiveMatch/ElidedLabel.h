#pragma once

#include <QLabel>

namespace oxbeam {

// A one-line label that may be narrower than its text and then ends it with "…". Its text,
// and so its accessible name, stays whole.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // What is drawn at the present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace oxbeam
