/*
 * Drives the real modal file dialogs from within their own event loop. Each test first queues an
 * inspection with whenOpen and only then makes the blocking choose call. The queued callback
 * checks the open dialog and accepts or rejects it, which lets the call return an answer to
 * compare.
 */
#include "Features/Settings/BackupFileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace oxbeam::testing {
namespace {

// Runs `inspect` on the dialog once it is open, then answers it.
void whenOpen(const std::function<void(QFileDialog&)>& inspect, bool accept, const QString& file = {})
{
    // The timer fires once an event loop runs, which is the dialog's own. By then whenOpen has
    // returned, so the lambda must capture its arguments by copy.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        inspect(*dialog);
        if (accept) {
            dialog->selectFile(file);
            // accept() is a protected slot of QFileDialog, so it is invoked by name.
            QMetaObject::invokeMethod(dialog, "accept");
        } else {
            dialog->reject();
        }
    });
}

TEST(QtBackupFileDialogs, SaveProposesTheBackupNameForJsonFiles)
{
    QtBackupFileDialogs dialogs;
    whenOpen(
        [](QFileDialog& dialog) {
            EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(dialog.nameFilters(), QStringList{"JSON (*.json)"});
            EXPECT_EQ(dialog.defaultSuffix(), "json");
            ASSERT_FALSE(dialog.selectedFiles().isEmpty());
            EXPECT_TRUE(dialog.selectedFiles().front().endsWith("/OxbeamBackup.json"));
        },
        false);
    EXPECT_EQ(dialogs.chooseExportFile(nullptr), std::nullopt) << "cancelled";
}

TEST(QtBackupFileDialogs, OpenTakesOneExistingJsonFile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("backup.json");
    // ExistingFile mode accepts only a file that is there. The temporary QFile creates it empty
    // and closes it at the end of the statement.
    QFile(file).open(QIODevice::WriteOnly);
    QtBackupFileDialogs dialogs;
    whenOpen(
        [](QFileDialog& dialog) {
            EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
            EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(dialog.nameFilters(), QStringList{"JSON (*.json)"});
        },
        true, file);
    EXPECT_EQ(dialogs.chooseImportFile(nullptr), file);
}

} // namespace
} // namespace oxbeam::testing
