#pragma once

#include "DesignSystem/ButtonStyles.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace oxbeam {

// A row of joined, exclusive segments, of which one or none is chosen (none for a value that
// is none of its segments). Setting the index from code says nothing; only a click on a
// segment is reported, through `chosen`.
class SegmentedPicker : public QWidget {
    Q_OBJECT
public:
    // How the segments take the row's width.
    enum class Sizing {
        natural, // the width the labels need
        packed,  // the labels' width, at the left of whatever room the row gives
        fill,    // the segments share the whole width
    };

    explicit SegmentedPicker(const QStringList& labels, QWidget* parent = nullptr);

    // A title shown before the segments; it also names the picker.
    void setTitle(const QString& title);
    QLabel* titleLabel() const { return title_; }
    // The picker's accessible name; each segment is then named "name: label".
    void setName(const QString& name);
    void setSegmentText(int index, const QString& text);

    void setSizing(Sizing sizing);
    void setSegmentFocusPolicy(Qt::FocusPolicy policy);
    void setSegmentCursor(Qt::CursorShape shape);
    // The width taken when there is room; with less the picker shrinks to what its labels need.
    void setPreferredWidth(int width);
    QSize sizeHint() const override;

    int count() const { return static_cast<int>(segments_.size()); }
    // -1 when none is chosen; an index outside the segments chooses none.
    int currentIndex() const;
    void setCurrentIndex(int index);
    QPushButton* segment(int index) const { return segments_.at(static_cast<std::size_t>(index)); }

    // The title takes the look's text colour.
    void restyle(const SegmentButtonLook& look);

signals:
    void chosen(int index);

private:
    void nameSegment(int index);

    QHBoxLayout* row_ = nullptr;
    QLabel* title_ = nullptr;
    QButtonGroup* group_ = nullptr;
    std::vector<QPushButton*> segments_;
    QString name_;
    Sizing sizing_ = Sizing::natural;
    int preferredWidth_ = 0;
};

} // namespace oxbeam
