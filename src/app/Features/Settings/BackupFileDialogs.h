#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace oxbeam {

// Where the settings screen asks for the backup file; tests answer without a dialog.
class BackupFileDialogs {
public:
    virtual ~BackupFileDialogs() = default;
    // The file to export to; none when cancelled.
    virtual std::optional<QString> chooseExportFile(QWidget* parent) = 0;
    // The one existing file to import; none when cancelled.
    virtual std::optional<QString> chooseImportFile(QWidget* parent) = 0;
};

// The desktop's file dialogs, modal, for JSON files; the save dialog proposes
// "OxbeamBackup.json" and adds ".json" to a name typed without it.
class QtBackupFileDialogs final : public BackupFileDialogs {
public:
    static constexpr const char* proposedFileName = "OxbeamBackup.json";

    std::optional<QString> chooseExportFile(QWidget* parent) override;
    std::optional<QString> chooseImportFile(QWidget* parent) override;
};

} // namespace oxbeam
