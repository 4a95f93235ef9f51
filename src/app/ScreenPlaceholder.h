#pragma once

#include <QWidget>

#include <functional>

class QLabel;

namespace oxbeam {

class AppContext;

// Stands in for a screen that is not built yet: the library frame (padded 24 on the
// primary background) holding only the screen's title, re-read on a language change.
class ScreenPlaceholder : public QWidget {
    Q_OBJECT
public:
    using TitleSource = std::function<QString()>;

    ScreenPlaceholder(AppContext& context, TitleSource title, QWidget* parent = nullptr);

    QString title() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    AppContext& context_;
    TitleSource titleSource_;
    QLabel* title_ = nullptr;
};

} // namespace oxbeam
