#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

namespace oxbeam {

// The backup file's two steps, without a screen. Failures come back as the platform's
// description text.
namespace BackupFile {

// Writes `bytes` to a temporary file beside `path` and renames it over `path`, so an
// earlier file of that name stays whole unless the new one is complete.
bool writeAtomically(const QString& path, std::string_view bytes, QString* error);

// The whole file; none (with `error`) when it cannot be opened or read.
std::optional<QByteArray> readWhole(const QString& path, QString* error);

// "Экспортировано в " and the file's own name, without its folders.
QString exportedMessage(const QString& path);
QString importedMessage();

} // namespace BackupFile

} // namespace oxbeam
