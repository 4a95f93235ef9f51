#include "DesignSystem/AppIcons.h"

#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <utility>

namespace oxbeam::AppIcons {

namespace {

// 24 × 24 drawings; "C" stands for the tint. Cut-outs use the even-odd rule.
constexpr std::array drawings{
    std::pair{std::string_view{"house.fill"},
              std::string_view{R"(<path fill="C" d="M12 2.5 L1.5 11.5 H4.5 V21.5 H10 V15 H14 V21.5 H19.5 V11.5 H22.5 Z"/>)"}},
    std::pair{std::string_view{"trophy.fill"},
              std::string_view{R"(<path fill="C" d="M6.5 2.5 H17.5 V9 A5.5 5.5 0 0 1 6.5 9 Z"/>)"
                               R"(<path fill="none" stroke="C" stroke-width="1.8" d="M6.5 4.5 H3.5 V6.5 A4 4 0 0 0 7.5 11.5 M17.5 4.5 H20.5 V6.5 A4 4 0 0 1 16.5 11.5"/>)"
                               R"(<rect fill="C" x="10.8" y="14" width="2.4" height="4"/>)"
                               R"(<rect fill="C" x="7" y="18" width="10" height="3.5" rx="1"/>)"}},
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
    content.replace("\"C\"", "\"" + colour + "\"");
    const QByteArray opacity = QByteArray::number(tint.alphaF(), 'f', 3);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" width=\"24\" height=\"24\">"
           "<g opacity=\"" + opacity + "\">" + content + "</g></svg>";
}

QPixmap render(QSvgRenderer& renderer, int size, qreal devicePixelRatio)
{
    const int pixels = qRound(size * devicePixelRatio);
    QPixmap result(pixels, pixels);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.end();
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
    if (body.empty() || size <= 0) return {};
    QSvgRenderer renderer(svgDocument(body, tint));
    return render(renderer, size, devicePixelRatio);
}

QIcon icon(std::string_view name, const QColor& tint)
{
    const std::string_view body = drawingFor(name);
    if (body.empty()) return {};
    // One drawing, read once, rendered at every size.
    QSvgRenderer renderer(svgDocument(body, tint));
    QIcon result;
    for (int size : {16, 20, 24, 32, 48}) {
        result.addPixmap(render(renderer, size, 1.0));
        result.addPixmap(render(renderer, size, 2.0));
    }
    return result;
}

} // namespace oxbeam::AppIcons
