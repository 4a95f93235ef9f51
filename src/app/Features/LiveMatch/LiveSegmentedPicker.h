#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;

namespace oxbeam {

class AppContext;

// A titled row of exclusive segments (the input mode and the multiplier of the live screen).
// Only a click reports a choice; setCurrentIndex() from code is silent.
class LiveSegmentedPicker : public QWidget {
    Q_OBJECT
public:
    LiveSegmentedPicker(AppContext& context, const QString& title, int segmentCount, QWidget* parent = nullptr);

    void setSegmentText(int index, const QString& text);
    void setCurrentIndex(int index);
    int currentIndex() const;
    void setOnChosen(std::function<void(int index)> onChosen) { onChosen_ = std::move(onChosen); }

    // The width taken when there is room; with less the picker shrinks to what its labels need.
    void setPreferredWidth(int width);
    QSize sizeHint() const override;

    QPushButton* segment(int index) const { return segments_.at(static_cast<std::size_t>(index)); }
    QLabel* titleLabel() const { return title_; }

    void restyle();

private:
    AppContext& context_;
    QLabel* title_ = nullptr;
    QButtonGroup* group_ = nullptr;
    std::vector<QPushButton*> segments_;
    std::function<void(int)> onChosen_;
    int preferredWidth_ = 0;
};

} // namespace oxbeam
