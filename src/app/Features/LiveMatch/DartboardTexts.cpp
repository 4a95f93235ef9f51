/*
 * Builds the spoken and the visible text for a board target from one shared preview, so the two
 * cannot differ.
 */
#include "Features/LiveMatch/DartboardTexts.h"

#include "Resources/L10n.h"

namespace oxbeam::DartboardTexts {

QString previewText(const DartboardGeometry::Target& target)
{
    // The id is a placeholder: the dart is made only to ask for its label and points, and is never
    // recorded.
    const DartHit dart = target.hit(Uuid{});
    return QString::fromStdString(dart.displayLabel()) + QStringLiteral(" • ") + QString::number(dart.points());
}

QString accessibleName(const std::optional<DartboardGeometry::Target>& hovered, AppLanguageCode lang)
{
    const QString title = L10n::text("dartboard", lang);
    if (!hovered) return title;
    return title + QStringLiteral(": ") + previewText(*hovered);
}

} // namespace oxbeam::DartboardTexts
