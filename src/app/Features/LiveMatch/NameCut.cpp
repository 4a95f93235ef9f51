#include "Features/LiveMatch/NameCut.h"

#include <QTextBoundaryFinder>

namespace oxbeam {

QString cutUpperName(QStringView name, int characters)
{
    if (characters <= 0) return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name.data(), static_cast<int>(name.size()));
    qsizetype end = name.size();
    int taken = 0;
    while (finder.toNextBoundary() != -1) {
        if (++taken == characters) {
            end = finder.position();
            break;
        }
    }
    // Cut first, then upper-case: a letter that grows ("ß" to "SS") stays one character.
    return name.first(end).toString().toUpper();
}

} // namespace oxbeam
