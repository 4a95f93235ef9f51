#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;

namespace oxbeam {

// A row of joined segments of which at most one is chosen. It can show none chosen, for a
// value that is none of its segments.
class SegmentedPicker : public QWidget {
    Q_OBJECT
public:
    SegmentedPicker(std::vector<std::int64_t> values, QWidget* parent = nullptr);

    // No segment is chosen for a value that has none.
    void setValue(std::int64_t value);
    std::optional<std::int64_t> chosenValue() const;
    QAbstractButton* segment(std::int64_t value) const;

    void restyle(const QColor& accent, const QColor& fill, const QColor& text, const QColor& border);

signals:
    void valueChosen(std::int64_t value);

private:
    std::vector<std::int64_t> values_;
    QButtonGroup* group_ = nullptr;
};

} // namespace oxbeam
