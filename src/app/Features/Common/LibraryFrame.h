#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace oxbeam {

// The frame the library screens share: a vertical scroll view on the primary background
// holding one leading-aligned vertical stack padded 24 on all sides (the screen ends it
// with a stretch, so its rows keep their heights).
class LibraryFrame : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int padding = 24;

    explicit LibraryFrame(int spacing, QWidget* parent = nullptr);

    QWidget* content() const { return content_; }
    QVBoxLayout* stack() const { return stack_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* content_ = nullptr;
    QVBoxLayout* stack_ = nullptr;
};

} // namespace oxbeam
