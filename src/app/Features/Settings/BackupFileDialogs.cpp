/*
 * Runs a modal file dialog for each request and reduces its outcome to one path or none. Both
 * methods set up their own dialog and share chosenFile for the result.
 */
#include "Features/Settings/BackupFileDialogs.h"

#include <QFileDialog>

namespace oxbeam {

namespace {

std::optional<QString> chosenFile(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog without a usable name counts as cancelled, so callers get either none or
    // a non-empty path.
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return files.front();
}

QString jsonFilter()
{
    return QStringLiteral("JSON (*.json)");
}

} // namespace

std::optional<QString> QtBackupFileDialogs::chooseExportFile(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the user name a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(jsonFilter());
    dialog.setDefaultSuffix(QStringLiteral("json"));
    dialog.selectFile(QString::fromLatin1(proposedFileName));
    return chosenFile(dialog);
}

std::optional<QString> QtBackupFileDialogs::chooseImportFile(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(jsonFilter());
    return chosenFile(dialog);
}

} // namespace oxbeam
