#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace oxbeam {

class AppContext;
class BackupFileDialogs;
class SegmentedPicker;

// The settings section: an update card bound to the update service, and a settings card
// with theme, language and sounds (each saved once per real change) and the backup export
// and import. The screen keeps only the last export or import message, cleared when the
// section is left.
class DesktopSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit DesktopSettingsView(AppContext& context, QWidget* parent = nullptr);
    ~DesktopSettingsView() override;

    // Tests answer the file dialogs themselves.
    void setFileDialogs(std::shared_ptr<BackupFileDialogs> dialogs);

    QString statusAlert() const { return statusAlert_; }

    QLabel* updateTitle() const { return updateTitle_; }
    QLabel* versionLabel() const { return version_; }
    QLineEdit* manifestField() const { return manifest_; }
    QCheckBox* autoCheckToggle() const { return autoCheck_; }
    QPushButton* checkButton() const { return check_; }
    QPushButton* downloadButton() const { return download_; }
    QProgressBar* progressBar() const { return progress_; }
    QLabel* updateStatusLabel() const { return updateStatus_; }

    QLabel* settingsTitle() const { return settingsTitle_; }
    SegmentedPicker* themePicker() const { return theme_; }
    SegmentedPicker* languagePicker() const { return language_; }
    QCheckBox* soundToggle() const { return sound_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* importButton() const { return import_; }
    QLabel* statusAlertLabel() const { return alert_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* makeUpdateCard(QWidget* parent);
    QWidget* makeSettingsCard(QWidget* parent);
    void refreshSettings();
    void refreshUpdater();
    void restyle();
    void setStatusAlert(const QString& text);
    void exportJson();
    void importJson();

    AppContext& context_;
    std::shared_ptr<BackupFileDialogs> dialogs_;
    QString statusAlert_;

    QLabel* updateTitle_ = nullptr;
    QLabel* version_ = nullptr;
    QLineEdit* manifest_ = nullptr;
    QCheckBox* autoCheck_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* download_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* updateStatus_ = nullptr;

    QLabel* settingsTitle_ = nullptr;
    QLabel* themeLabel_ = nullptr;
    QLabel* languageLabel_ = nullptr;
    SegmentedPicker* theme_ = nullptr;
    SegmentedPicker* language_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* import_ = nullptr;
    QLabel* alert_ = nullptr;
};

} // namespace oxbeam
