#pragma once

#include <QString>
#include <QUrl>

namespace oxbeam {

// Whether `name` can only ever mean one new entry inside the folder it is joined to: not
// empty, not "." or "..", no leading dot, no "/" or "\", no control, format (such as
// right-to-left overrides) or line-separator characters, at most 255 bytes in UTF-8.
bool isPlainFileName(const QString& name);

// The name the downloaded installer is stored under. The download address's last path
// component (percent-decoded) when it is plain; otherwise, and when the path has none,
// "Oxbeam-" + version (no extension) with any unsafe character of the version replaced.
// The address comes from the manifest, so it is not trusted to pick a path.
QString installerFileName(const QUrl& downloadUrl, const QString& version);

} // namespace oxbeam
