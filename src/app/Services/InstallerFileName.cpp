#include "Services/InstallerFileName.h"

#include <QStringList>

namespace oxbeam {

namespace {

constexpr qsizetype maximumNameBytes = 255;

bool isUnsafeCharacter(QChar c)
{
    if (c == u'/' || c == u'\\') return true;
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString lastPathComponent(const QUrl& url)
{
    // Split the encoded path, so an encoded "/" stays inside its component and is then
    // refused instead of quietly picking a different component.
    const QStringList components = url.path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts);
    if (components.isEmpty()) return QString();
    return QUrl::fromPercentEncoding(components.back().toUtf8());
}

QString fallbackName(const QString& version)
{
    QString cleaned = version;
    for (QChar& c : cleaned) {
        if (isUnsafeCharacter(c)) c = u'_';
    }
    const QString prefix = QStringLiteral("Oxbeam-");
    while (!cleaned.isEmpty() && (prefix + cleaned).toUtf8().size() > maximumNameBytes) {
        cleaned.chop(1);
        if (!cleaned.isEmpty() && cleaned.back().isHighSurrogate()) cleaned.chop(1);
    }
    // No extension: the desktop recognises the downloaded package by its content.
    return prefix + cleaned;
}

} // namespace

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'.')) return false; // also "." and ".."
    if (name.toUtf8().size() > maximumNameBytes) return false;
    for (const QChar c : name) {
        if (isUnsafeCharacter(c)) return false;
    }
    return true;
}

QString installerFileName(const QUrl& downloadUrl, const QString& version)
{
    const QString fromAddress = lastPathComponent(downloadUrl);
    if (isPlainFileName(fromAddress)) return fromAddress;
    return fallbackName(version);
}

} // namespace oxbeam
