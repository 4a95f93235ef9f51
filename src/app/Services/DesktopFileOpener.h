#pragma once

// How the app shell opens a verified installer: with the desktop's default handler.
// Header-only on purpose: it needs QtGui, which the update service itself does not link,
// so only the app (never the service's tests) includes it.

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace oxbeam {

inline void openWithDesktop(const QString& filePath)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}

} // namespace oxbeam
