#pragma once

#include <QWidget>

namespace oxbeam {

class AppContext;

// The page inside a screen's scroll view, painted in the theme's primary background.
class BackgroundPage : public QWidget {
public:
    BackgroundPage(AppContext& context, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppContext& context_;
};

} // namespace oxbeam
