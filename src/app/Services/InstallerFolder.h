#pragma once

#include <QString>

#include <optional>

namespace oxbeam {

// The user's own temporary folder: "oxbeam-<uid>" under $TMPDIR (when absolute) or /tmp,
// kept private like the folder below. A plain folder of the shared /tmp would let another
// user prepare it, or a link in its place, before we write an installer there.
std::optional<QString> userTemporaryFolder(QString* error = nullptr);

// Makes sure `path` is a folder only this user can enter: created with mode 0700 (and any
// missing parents the same) when absent; an existing one must be a real folder, not a
// link, owned by this user, and is narrowed to 0700. On failure `error` says why.
std::optional<QString> ensurePrivateFolder(const QString& path, QString* error = nullptr);

// "OxbeamUpdates" inside the given temporary folder, made private as above.
std::optional<QString> prepareInstallerFolder(const QString& temporaryFolder, QString* error = nullptr);

} // namespace oxbeam
