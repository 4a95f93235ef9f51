#pragma once

#include <QString>
#include <QWidget>

#include <string>

class QLabel;
class QPushButton;

namespace oxbeam {

class AppContext;

// The strip under the update banner while the store's last write of the data file has
// failed: why, and a button that saves again. Play goes on beneath it; it goes when a write
// works. Fixed Russian texts.
class SaveFailureBanner : public QWidget {
    Q_OBJECT
public:
    explicit SaveFailureBanner(AppContext& context, QWidget* parent = nullptr);

    static QString message(const std::string& errorText);

    QLabel* textLabel() const { return text_; }
    QPushButton* saveAgainButton() const { return button_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void restyle();

    AppContext& context_;
    QLabel* text_ = nullptr;
    QPushButton* button_ = nullptr;
};

} // namespace oxbeam
