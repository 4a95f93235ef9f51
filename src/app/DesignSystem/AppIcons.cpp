/*
 * Turns a table of small SVG drawings into tinted pixmaps and icons. Both routes look the name up,
 * put the tint into a copy of the drawing as a full SVG document, and let QSvgRenderer draw it.
 * The pixmap route draws once for a given size and scale and keeps nothing. The icon route wraps
 * the document in an engine that draws when Qt asks and keeps each result. The tint is therefore
 * fixed when an icon is made, and another colour needs a new icon.
 */
#include "DesignSystem/AppIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <compare>
#include <map>
#include <utility>

namespace oxbeam::AppIcons {

namespace {

// 24 × 24 drawings; "C" stands for the tint. Cut-outs use the even-odd rule.
constexpr std::array drawings{
    std::pair{std::string_view{"house.fill"},
              std::string_view{R"(<path fill="C" d="M12 2.5 L1.5 11.5 H4.5 V21.5 H10 V15 H14 V21.5 H19.5 V11.5 H22.5 Z"/>)"}},
    std::pair{std::string_view{"plus.circle.fill"},
              std::string_view{R"(<path fill="C" fill-rule="evenodd" d="M12 1.5 A10.5 10.5 0 1 0 12.001 1.5 Z M10.9 6.5 H13.1 V10.9 H17.5 V13.1 H13.1 V17.5 H10.9 V13.1 H6.5 V10.9 H10.9 Z"/>)"}},
    std::pair{std::string_view{"target"},
              std::string_view{R"(<circle cx="12" cy="12" r="9.5" fill="none" stroke="C" stroke-width="2"/>)"
                               R"(<circle cx="12" cy="12" r="5.5" fill="none" stroke="C" stroke-width="2"/>)"
                               R"(<circle cx="12" cy="12" r="2" fill="C"/>)"}},
    std::pair{std::string_view{"shield.checkered"},
              std::string_view{R"(<path fill="none" stroke="C" stroke-width="1.8" d="M12 2 L20.5 5 V11 C20.5 16.5 16.8 20.3 12 22 C7.2 20.3 3.5 16.5 3.5 11 V5 Z"/>)"
                               R"(<path fill="C" d="M12 3.9 L18.7 6.3 V12 H12 Z M12 12 V20.1 C8.3 18.6 5.8 15.8 5.4 12 Z"/>)"}},
    std::pair{std::string_view{"flame.fill"},
              std::string_view{R"(<path fill="C" d="M12 1.5 C13 5.5 18.5 8 18.5 14 A6.5 6.5 0 0 1 5.5 14 C5.5 10.5 7.5 8.5 8.5 7 C8.8 9 9.8 10.2 11 10.5 C10.5 7 11 4 12 1.5 Z"/>)"}},
    std::pair{std::string_view{"clock.arrow.circlepath"},
              std::string_view{R"(<path fill="none" stroke="C" stroke-width="1.8" stroke-linecap="round" d="M4.6 8.2 A8.5 8.5 0 1 1 3.5 13"/>)"
                               R"(<path fill="C" d="M1.6 5.6 L7.4 7.4 L3.2 11.4 Z"/>)"
                               R"(<path fill="none" stroke="C" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round" d="M12 7.5 V12.5 L15.5 14.5"/>)"}},
    std::pair{std::string_view{"arrow.up.right.circle.fill"},
              std::string_view{R"(<path fill="C" fill-rule="evenodd" d="M12 1.5 A10.5 10.5 0 1 0 12.001 1.5 Z M16.5 7.5 V14 L14.4 11.9 L8.6 17.7 L7 16.1 L12.8 10.3 L10 7.5 Z"/>)"}},
    std::pair{std::string_view{"sparkles"},
              std::string_view{R"(<path fill="C" d="M10 3 C10.8 7.5 12.5 9.2 17 10 C12.5 10.8 10.8 12.5 10 17 C9.2 12.5 7.5 10.8 3 10 C7.5 9.2 9.2 7.5 10 3 Z"/>)"
                               R"(<path fill="C" d="M18 13.5 C18.4 15.6 19.4 16.6 21.5 17 C19.4 17.4 18.4 18.4 18 20.5 C17.6 18.4 16.6 17.4 14.5 17 C16.6 16.6 17.6 15.6 18 13.5 Z"/>)"
                               R"(<path fill="C" d="M18.5 2 C18.8 3.6 19.4 4.2 21 4.5 C19.4 4.8 18.8 5.4 18.5 7 C18.2 5.4 17.6 4.8 16 4.5 C17.6 4.2 18.2 3.6 18.5 2 Z"/>)"}},
    std::pair{std::string_view{"trash"},
              std::string_view{R"(<path fill="C" d="M9 2.5 H15 V4.5 H20.5 V6.5 H3.5 V4.5 H9 Z"/>)"
                               R"(<path fill="C" fill-rule="evenodd" d="M5 8 H19 L18 21.5 H6 Z M8.6 10 L9 19.5 H10.6 L10.4 10 Z M13.6 10 L13.4 19.5 H15 L15.4 10 Z"/>)"}},
    std::pair{std::string_view{"trophy.fill"},
              std::string_view{R"(<path fill="C" d="M6.5 2.5 H17.5 V9 A5.5 5.5 0 0 1 6.5 9 Z"/>)"
                               R"(<path fill="none" stroke="C" stroke-width="1.8" d="M6.5 4.5 H3.5 V6.5 A4 4 0 0 0 7.5 11.5 M17.5 4.5 H20.5 V6.5 A4 4 0 0 1 16.5 11.5"/>)"
                               R"(<rect fill="C" x="10.8" y="14" width="2.4" height="4"/>)"
                               R"(<rect fill="C" x="7" y="18" width="10" height="3.5" rx="1"/>)"}},
    std::pair{std::string_view{"checkmark.circle.fill"},
              std::string_view{R"(<path fill="C" fill-rule="evenodd" d="M12 1.5 A10.5 10.5 0 1 0 12.001 1.5 Z M6.3 12.4 L7.8 10.9 L10.5 13.6 L16.2 7.9 L17.7 9.4 L10.5 16.6 Z"/>)"}},
    std::pair{std::string_view{"circle"},
              std::string_view{R"(<path fill="C" fill-rule="evenodd" d="M12 1.5 A10.5 10.5 0 1 0 12.001 1.5 Z M12 3.1 A8.9 8.9 0 1 0 12.001 3.1 Z"/>)"}},
    std::pair{std::string_view{"chart.bar.fill"},
              std::string_view{R"(<rect fill="C" x="3" y="12" width="4.5" height="9.5" rx="1"/>)"
                               R"(<rect fill="C" x="9.75" y="7" width="4.5" height="14.5" rx="1"/>)"
                               R"(<rect fill="C" x="16.5" y="2.5" width="4.5" height="19" rx="1"/>)"}},
    std::pair{std::string_view{"clock.fill"},
              std::string_view{R"(<path fill="C" fill-rule="evenodd" d="M12 1.5 A10.5 10.5 0 1 0 12.001 1.5 Z M11 5.5 H13 V11 H17.5 V13 H11 Z"/>)"}},
    std::pair{std::string_view{"gearshape.fill"},
              std::string_view{R"(<path fill="C" fill-rule="evenodd" d="M19.92 9.89 L22.46 10.31 L22.46 13.69 L19.92 14.11 L19.09 16.11 L20.59 18.21 L18.21 20.59 L16.11 19.09 L14.11 19.92 L13.69 22.46 L10.31 22.46 L9.89 19.92 L7.89 19.09 L5.79 20.59 L3.41 18.21 L4.91 16.11 L4.08 14.11 L1.54 13.69 L1.54 10.31 L4.08 9.89 L4.91 7.89 L3.41 5.79 L5.79 3.41 L7.89 4.91 L9.89 4.08 L10.31 1.54 L13.69 1.54 L14.11 4.08 L16.11 4.91 L18.21 3.41 L20.59 5.79 L19.09 7.89 Z M12 8.5 A3.5 3.5 0 1 0 12.001 8.5 Z"/>)"}},
    std::pair{std::string_view{"arrow.down.circle.fill"},
              std::string_view{R"(<path fill="C" fill-rule="evenodd" d="M12 1.5 A10.5 10.5 0 1 0 12.001 1.5 Z M10.9 5.5 H13.1 V13.3 L15.9 10.5 L17.45 12.05 L12 17.5 L6.55 12.05 L8.1 10.5 L10.9 13.3 Z"/>)"}},
    std::pair{std::string_view{"crown.fill"},
              std::string_view{R"(<path fill="C" d="M2.5 7 L7.5 11.5 L12 4 L16.5 11.5 L21.5 7 L19.5 17.5 H4.5 Z"/>)"
                               R"(<rect fill="C" x="4.5" y="18.8" width="15" height="2.4" rx="0.8"/>)"}},
    std::pair{std::string_view{"trash"},
              std::string_view{R"(<path fill="none" stroke="C" stroke-width="1.7" stroke-linejoin="round" d="M3.5 6 H20.5 M9 6 V3.8 H15 V6 M5.8 6 L7 21 H17 L18.2 6 M10 10 V17 M14 10 V17"/>)"}},
};

// Scans the table in order and returns the first entry whose name matches exactly, case included.
// The view points into static literals, so it stays valid; an empty view means the name is
// unknown, which the callers test for.
std::string_view drawingFor(std::string_view name)
{
    for (const auto& [key, body] : drawings) {
        if (key == name) return body;
    }
    return {};
}

QByteArray svgDocument(std::string_view body, const QColor& tint)
{
    QByteArray content(body.data(), static_cast<qsizetype>(body.size()));
    const QByteArray colour = tint.name(QColor::HexRgb).toLatin1();
    // Matching the quotes as well limits the swap to whole attribute values: fill="C" becomes
    // fill="#35c681" for that tint, while the C curve commands inside path data are left alone. A
    // drawing must therefore write its colour as exactly C in double quotes.
    content.replace("\"C\"", "\"" + colour + "\"");
    // HexRgb drops the alpha, so it travels separately as the group's opacity: a tint with alpha
    // 0.08 gives opacity 0.080.
    const QByteArray opacity = QByteArray::number(tint.alphaF(), 'f', 3);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" width=\"24\" height=\"24\">"
           "<g opacity=\"" + opacity + "\">" + content + "</g></svg>";
}

QPixmap render(QSvgRenderer& renderer, int size, qreal devicePixelRatio)
{
    // `size` is logical. Rounding gives whole pixels: 18 at 1.5 makes exactly 27, while 15 at 1.25
    // is 18.75 and becomes 19.
    const int pixels = qRound(size * devicePixelRatio);
    QPixmap result(pixels, pixels);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.end();
    // Set only after painting: a painter on a pixmap that already had ratio 1.5 would scale its
    // coordinates, so the 27-unit rectangle would cover 40.5 pixels and the drawing would be cut
    // off at the edge.
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

} // namespace

bool has(std::string_view name)
{
    return !drawingFor(name).empty();
}

QPixmap pixmap(std::string_view name, const QColor& tint, int size, qreal devicePixelRatio)
{
    const std::string_view body = drawingFor(name);
    // An unknown name, or a size of zero or less, ends here with a null pixmap before any SVG is
    // parsed.
    if (body.empty() || size <= 0) return {};
    QSvgRenderer renderer(svgDocument(body, tint));
    return render(renderer, size, devicePixelRatio);
}

namespace {

// Draws the icon afresh at whatever size and scale it is asked for, so it is never a
// shrunk or stretched copy: 18 px at 1.5x is drawn at 27 device pixels. Each size is drawn
// once and kept.
class TintedIconEngine : public QIconEngine {
public:
    explicit TintedIconEngine(QByteArray document) : document_(std::move(document)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A painter without a device counts as scale 1. The rectangle is logical, so 18 by 18 at
        // 1.5 asks for 27 by 27 pixels, which drawPixmap lays back over the same rectangle pixel
        // for pixel unless the painter has a scaling of its own.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels, as QIcon asks.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        if (size.isEmpty()) return {};
        const bool disabled = mode == QIcon::Disabled;
        // The scale is left out because the size is already in device pixels: 27 pixels are the
        // same drawing at 1.5 as at 1.0. Normal, Active and Selected share one entry, and the
        // on/off state plays no part.
        const Key key{size.width(), size.height(), disabled};
        auto found = drawn_.find(key);
        if (found == drawn_.end()) {
            QSvgRenderer renderer(document_);
            QPixmap result(size);
            result.fill(Qt::transparent);
            QPainter painter(&result);
            painter.setRenderHint(QPainter::Antialiasing);
            if (disabled) painter.setOpacity(0.4);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
            // Painting has to finish before the pixmap is copied into the map, as copying one that
            // is still being painted on forces a deep copy.
            painter.end();
            found = drawn_.emplace(key, result).first;
        }
        QPixmap result = found->second;
        // The ratio goes on the copy. QPixmap is implicitly shared and detaches on the change, so
        // the kept entry stays at 1.0 and can serve requests at other scales.
        result.setDevicePixelRatio(scale);
        return result;
    }

    // A vector drawing has no native sizes to choose from, so whatever size is asked for is
    // available.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // The caller owns the clone, which starts with the same document but no kept drawings.
    QIconEngine* clone() const override { return new TintedIconEngine(document_); }
    QString key() const override { return QStringLiteral("oxbeam-tinted"); }

private:
    struct Key {
        int width;
        int height;
        bool disabled;
        // The map sorts by this: width, then height, then disabled. A field added here joins the
        // key by itself.
        auto operator<=>(const Key&) const = default;
    };

    QByteArray document_;
    std::map<Key, QPixmap> drawn_;
};

} // namespace

QIcon icon(std::string_view name, const QColor& tint)
{
    const std::string_view body = drawingFor(name);
    if (body.empty()) return {};
    // QIcon takes ownership of the engine, so nothing here deletes it.
    return QIcon(new TintedIconEngine(svgDocument(body, tint)));
}

} // namespace oxbeam::AppIcons
