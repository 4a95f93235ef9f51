/*
 * Turns version text into three comparable numbers by cutting at dashes first and at dots second;
 * each step falls back to zeros, so parsing never fails.
 */
#include "Services/SemVer.h"

#include "Services/DecimalInteger.h"

#include <QList>
#include <QString>

namespace oxbeam {

SemVer parseSemVer(QStringView text)
{
    QStringView rest = text.trimmed();
    if (!rest.isEmpty() && (rest.front() == u'v' || rest.front() == u'V')) rest = rest.mid(1);

    const auto releasePieces = rest.split(u'-', Qt::SkipEmptyParts);
    const QStringView release = releasePieces.isEmpty() ? QStringView(u"0.0.0") : releasePieces.front();

    std::int64_t numbers[3] = {0, 0, 0};
    const auto pieces = release.split(u'.', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < pieces.size() && i < 3; ++i) {
        numbers[i] = parseDecimalInt64(pieces[i]).value_or(0);
    }
    return SemVer{numbers[0], numbers[1], numbers[2]};
}

} // namespace oxbeam
