/*
 * Writes and reads a backup file as raw bytes and words the two success messages. Failures show in
 * the return value, with the device's error text copied to `error` when that pointer is not null.
 */
#include "Features/Settings/BackupFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace oxbeam::BackupFile {

bool writeAtomically(const QString& path, std::string_view bytes, QString* error)
{
    QSaveFile file(path);
    const auto fail = [&] {
        if (error) *error = file.errorString();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) return fail();
    const auto size = static_cast<qint64>(bytes.size());
    // A short write counts as a failure, so a cut-off document never replaces the earlier file.
    if (file.write(bytes.data(), size) != size) return fail();
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

std::optional<QByteArray> readWhole(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // readAll has no failure result of its own, so a read that broke off shows only in error().
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

QString exportedMessage(const QString& path)
{
    return QStringLiteral("Экспортировано в ") + QFileInfo(path).fileName();
}

QString importedMessage()
{
    return QStringLiteral("Данные успешно импортированы");
}

} // namespace oxbeam::BackupFile
