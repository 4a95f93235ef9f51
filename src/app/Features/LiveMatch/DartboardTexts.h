#pragma once

#include "Features/LiveMatch/DartboardGeometry.h"
#include "Models/AppLanguageCode.h"

#include <QString>

#include <optional>

namespace oxbeam::DartboardTexts {

// The hover label: the dart's label, " • " and its points ("T20 • 60", "Bull (50) • 50",
// "25 • 25", "Miss • 0").
QString previewText(const DartboardGeometry::Target& target);

// The board's accessible name: its title, and while the pointer is over it, what a click
// would record ("Dartboard: T20 • 60").
QString accessibleName(const std::optional<DartboardGeometry::Target>& hovered, AppLanguageCode lang);

} // namespace oxbeam::DartboardTexts
