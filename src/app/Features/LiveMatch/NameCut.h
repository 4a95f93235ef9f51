#pragma once

#include <QString>
#include <QStringView>

namespace oxbeam {

// The first `characters` user-perceived characters (grapheme clusters) of `name`, upper-cased:
// "Alexander" gives "ALEX", "şükrü" gives "ŞÜKR". A shorter name comes back whole.
QString cutUpperName(QStringView name, int characters);

} // namespace oxbeam
