#pragma once

#include "DesignSystem/ColorScheme.h"

#include <QDBusConnection>
#include <QObject>
#include <QPalette>

#include <functional>
#include <optional>

namespace oxbeam {

class PortalColorScheme;

// The desktop's colour scheme. The desktop portal's "color-scheme" setting decides where a
// portal answers with a preference; elsewhere the platform theme's own palette does: dark
// when its window text is lighter than its window. The application palette is ours (the
// chosen theme), so it is never read for this. Both are followed as they change; tests
// set an override or hand in their own bus and palette.
class SystemColorScheme : public QObject {
    Q_OBJECT
public:
    using PaletteReader = std::function<std::optional<QPalette>()>;

    struct Sources {
        // None: the session bus.
        std::optional<QDBusConnection> bus;
        // The platform theme's palette; none when the platform has none.
        PaletteReader platformPalette = platformThemePalette;
    };

    explicit SystemColorScheme(QObject* parent = nullptr);
    SystemColorScheme(Sources sources, QObject* parent = nullptr);
    ~SystemColorScheme() override;

    ColorScheme current() const;

    void setOverride(std::optional<ColorScheme> scheme);

    static ColorScheme fromPalette(const QPalette& palette);
    static std::optional<QPalette> platformThemePalette();

signals:
    void changed(oxbeam::ColorScheme scheme);
    // The desktop changed its theme (once per change, whatever the scheme): Qt then puts
    // some of its own colours back, so the application's theme is applied again.
    void desktopThemeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ColorScheme read() const;
    void refresh();

    PaletteReader platformPalette_;
    PortalColorScheme* portal_ = nullptr;
    std::optional<ColorScheme> override_;
    ColorScheme current_ = ColorScheme::dark;
    bool themeChangePending_ = false;
};

} // namespace oxbeam
