#pragma once

#include "Services/MacPlatformUpdateInfo.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace oxbeam {

class AppContext;
class AppIconView;

// The strip at the top of the window while a newer version is announced: what it is,
// then the download button, or the download's progress while it runs. Fixed Russian texts.
class UpdateBanner : public QWidget {
    Q_OBJECT
public:
    explicit UpdateBanner(AppContext& context, QWidget* parent = nullptr);

    static QString announcement(const MacPlatformUpdateInfo& info);

    AppIconView* iconView() const { return icon_; }
    QLabel* textLabel() const { return text_; }
    QPushButton* downloadButton() const { return button_; }
    QProgressBar* progressBar() const { return progress_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void restyle();

    AppContext& context_;
    AppIconView* icon_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* button_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

} // namespace oxbeam
