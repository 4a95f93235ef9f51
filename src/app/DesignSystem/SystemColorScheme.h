#pragma once

#include "DesignSystem/ColorScheme.h"

#include <QObject>
#include <QPalette>

#include <optional>

namespace oxbeam {

// The desktop's colour scheme. Qt 6.4 cannot be asked for it directly, so it is read from
// the platform palette: dark when the window text is lighter than the window. It is read
// again whenever the desktop changes its palette or theme. Tests set an override.
class SystemColorScheme : public QObject {
    Q_OBJECT
public:
    explicit SystemColorScheme(QObject* parent = nullptr);

    ColorScheme current() const;

    void setOverride(std::optional<ColorScheme> scheme);

    static ColorScheme fromPalette(const QPalette& palette);

signals:
    void changed(oxbeam::ColorScheme scheme);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ColorScheme read() const;
    void refresh();

    std::optional<ColorScheme> override_;
    ColorScheme current_ = ColorScheme::dark;
};

} // namespace oxbeam
