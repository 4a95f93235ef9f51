#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QPushButton;

namespace oxbeam {

struct AppPalette;

// A row of joined, exclusive segments. Setting the index from code says nothing; only a
// click on a segment is reported, through `chosen`.
class SettingsSegmentedPicker : public QWidget {
    Q_OBJECT
public:
    SettingsSegmentedPicker(const QStringList& labels, const QString& accessibleName, QWidget* parent = nullptr);

    int count() const { return static_cast<int>(segments_.size()); }
    // -1 when none is chosen.
    int currentIndex() const;
    void setCurrentIndex(int index);
    QPushButton* segment(int index) const { return segments_.at(static_cast<std::size_t>(index)); }

    void restyle(const AppPalette& palette);

signals:
    void chosen(int index);

private:
    QButtonGroup* group_ = nullptr;
    std::vector<QPushButton*> segments_;
};

} // namespace oxbeam
