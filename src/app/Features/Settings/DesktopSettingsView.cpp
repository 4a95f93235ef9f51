/*
 * Builds two cards in a scrolling page and keeps them in step with the updater and the app
 * context. Edits go from a control straight to the updater, or into a changed copy of the settings
 * that is then stored and saved. Change signals from either side run a refresh that writes the
 * values back to the controls with their signals blocked, so no loop arises. Export and import run
 * from start to end in the click handler and leave their outcome in one status label. The cards
 * must exist before the refresh and restyle methods run, because these use the controls without
 * null checks.
 */
#include "Features/Settings/DesktopSettingsView.h"

#include "AppContext.h"
#include "DesignSystem/ButtonStyles.h"
#include "DesignSystem/DartsCard.h"
#include "DesignSystem/SegmentedPicker.h"
#include "DesignSystem/TextStyle.h"
#include "Features/Common/BackgroundPage.h"
#include "Features/Settings/BackupFile.h"
#include "Features/Settings/BackupFileDialogs.h"
#include "Features/Settings/SettingsText.h"
#include "Repositories/DesktopDataStore.h"
#include "Resources/L10n.h"
#include "Services/MacAppUpdater.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace oxbeam {

namespace {

constexpr int progressSteps = 1000;

// Segments at their labels' width, at the left of the row; each is named "Theme: Dark" and so on.
SegmentedPicker* makePicker(const QStringList& labels, const QString& name, QWidget* parent)
{
    auto* picker = new SegmentedPicker(labels, parent);
    picker->setName(name);
    picker->setSizing(SegmentedPicker::Sizing::packed);
    picker->setSegmentCursor(Qt::PointingHandCursor);
    return picker;
}

QVBoxLayout* cardColumn(QWidget* content)
{
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    return column;
}

QHBoxLayout* plainRow()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

// The labels follow the order of themeChoices, so a segment's index is also the index of its
// choice; the handler of the chosen signal relies on that.
QStringList themeLabels()
{
    QStringList labels;
    for (const AppThemePreference theme : SettingsText::themeChoices) labels << SettingsText::themeLabel(theme);
    return labels;
}

// Pairs segment index and choice in the same way as themeLabels.
QStringList languageLabels()
{
    QStringList labels;
    for (const AppLanguageCode language : SettingsText::languageChoices) labels << SettingsText::languageLabel(language);
    return labels;
}

} // namespace

DesktopSettingsView::DesktopSettingsView(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context), dialogs_(std::make_shared<QtBackupFileDialogs>())
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("settingsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);

    auto* page = new BackgroundPage(context_, scroll);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addWidget(makeUpdateCard(page));
    column->addWidget(makeSettingsCard(page));
    column->addStretch(1);
    scroll->setWidget(page);

    // One refresh serves all the updater's signals. It reads the whole state again each time, so
    // the order in which the signals arrive does not matter.
    MacAppUpdater& updater = context_.updater();
    connect(&updater, &MacAppUpdater::manifestUrlChanged, this, &DesktopSettingsView::refreshUpdater);
    connect(&updater, &MacAppUpdater::autoCheckOnLaunchChanged, this, &DesktopSettingsView::refreshUpdater);
    connect(&updater, &MacAppUpdater::isCheckingChanged, this, &DesktopSettingsView::refreshUpdater);
    connect(&updater, &MacAppUpdater::isDownloadingChanged, this, &DesktopSettingsView::refreshUpdater);
    connect(&updater, &MacAppUpdater::downloadProgressChanged, this, &DesktopSettingsView::refreshUpdater);
    connect(&updater, &MacAppUpdater::availableUpdateChanged, this, &DesktopSettingsView::refreshUpdater);
    connect(&updater, &MacAppUpdater::statusMessageChanged, this, &DesktopSettingsView::refreshUpdater);
    connect(&context_, &AppContext::settingsChanged, this, &DesktopSettingsView::refreshSettings);
    connect(&context_, &AppContext::themeChanged, this, &DesktopSettingsView::restyle);

    // The signals report only later changes, so the first colours and values are set by hand, once
    // all the controls exist.
    restyle();
    refreshUpdater();
    refreshSettings();
}

DesktopSettingsView::~DesktopSettingsView() = default;

// Takes effect at the next export or import. A null pointer is allowed: both then act as if the
// user had cancelled.
void DesktopSettingsView::setFileDialogs(std::shared_ptr<BackupFileDialogs> dialogs)
{
    dialogs_ = std::move(dialogs);
}

// Creates the update card's controls and wires them directly to the updater. The version line gets
// its text only here; the address, switch, progress and status wait for refreshUpdater.
QWidget* DesktopSettingsView::makeUpdateCard(QWidget* parent)
{
    MacAppUpdater& updater = context_.updater();
    auto* content = new QWidget;
    QVBoxLayout* column = cardColumn(content);

    updateTitle_ = new QLabel(QStringLiteral("HTTPS / S3 Автообновление (update.json)"), content);
    updateTitle_->setFont(textStyleFont(TextStyle::headline));
    column->addWidget(updateTitle_);

    version_ = new QLabel(SettingsText::versionLine(updater.currentVersion(), updater.currentBuildNumber()), content);
    version_->setObjectName(QStringLiteral("versionLine"));
    version_->setFont(textStyleFont(TextStyle::caption));
    column->addWidget(version_);

    manifest_ = new QLineEdit(content);
    manifest_->setObjectName(QStringLiteral("manifestUrlField"));
    manifest_->setPlaceholderText(MacAppUpdater::defaultManifestUrl());
    manifest_->setAccessibleName(QStringLiteral("Адрес манифеста обновлений"));
    // Every edit is stored at once, as typed.
    connect(manifest_, &QLineEdit::textEdited, &updater, &MacAppUpdater::setManifestUrl);
    column->addWidget(manifest_);

    autoCheck_ = new QCheckBox(QStringLiteral("Проверять обновления при запуске"), content);
    autoCheck_->setObjectName(QStringLiteral("autoCheckToggle"));
    autoCheck_->setAccessibleName(autoCheck_->text());
    // toggled fires for changes made in code as well as by the user, which is why refreshUpdater
    // blocks this box's signals before setting it.
    connect(autoCheck_, &QCheckBox::toggled, &updater, &MacAppUpdater::setAutoCheckOnLaunch);
    column->addWidget(autoCheck_);

    QHBoxLayout* buttons = plainRow();
    check_ = new QPushButton(QStringLiteral("Проверить обновления"), content);
    check_->setObjectName(QStringLiteral("checkForUpdatesButton"));
    check_->setAccessibleName(check_->text());
    // The updater is also the context object, so the connection ends with it and the captured
    // reference is not used afterwards.
    connect(check_, &QPushButton::clicked, &updater, [&updater] { updater.checkForUpdates(false); });
    download_ = new QPushButton(QStringLiteral("Скачать и установить"), content);
    download_->setObjectName(QStringLiteral("downloadUpdateButton"));
    download_->setAccessibleName(download_->text());
    download_->setCursor(Qt::PointingHandCursor);
    connect(download_, &QPushButton::clicked, &updater, &MacAppUpdater::downloadAndLaunchInstaller);
    buttons->addWidget(check_, 0, Qt::AlignVCenter);
    buttons->addWidget(download_, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    column->addLayout(buttons);

    progress_ = new QProgressBar(content);
    progress_->setObjectName(QStringLiteral("downloadProgress"));
    progress_->setAccessibleName(QStringLiteral("Загрузка установщика"));
    progress_->setRange(0, progressSteps);
    progress_->setTextVisible(false);
    column->addWidget(progress_);

    updateStatus_ = new QLabel(content);
    updateStatus_->setObjectName(QStringLiteral("updateStatus"));
    updateStatus_->setFont(textStyleFont(TextStyle::caption));
    updateStatus_->setWordWrap(true);
    // The text comes from the updater and is shown literally: a message containing <b> appears
    // with those characters, not in bold.
    updateStatus_->setTextFormat(Qt::PlainText);
    updateStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(updateStatus_);

    auto* card = new DartsCard(content, parent);
    card->setObjectName(QStringLiteral("updateCard"));
    return card;
}

// Creates the settings card. Its title and the export and import captions stay empty here, as
// refreshSettings sets them in the current language.
QWidget* DesktopSettingsView::makeSettingsCard(QWidget* parent)
{
    auto* content = new QWidget;
    QVBoxLayout* column = cardColumn(content);

    settingsTitle_ = new QLabel(content);
    settingsTitle_->setFont(textStyleFont(TextStyle::headline));
    column->addWidget(settingsTitle_);

    // The pickers and the switch write the store's settings and save once per real change.
    const auto change = [this](auto edit) {
        // Edit a copy so that it can be compared with the stored settings: choosing the value
        // already in force returns before anything is set or saved.
        AppSettingsModel next = context_.settings();
        edit(next);
        if (next == context_.settings()) return;
        // The new settings must be in place before the save, or saveAll would write the old ones.
        context_.setSettings(next);
        context_.store().saveAll();
    };

    QHBoxLayout* themeRow = plainRow();
    themeLabel_ = new QLabel(QStringLiteral("Theme"), content);
    theme_ = makePicker(themeLabels(), QStringLiteral("Theme"), content);
    theme_->setObjectName(QStringLiteral("themePicker"));
    themeRow->addWidget(themeLabel_);
    themeRow->addWidget(theme_, 1);
    column->addLayout(themeRow);
    // `change` is captured by value because the local is gone by the time the signal fires. Index
    // 1, for example, stores themeChoices.at(1); a negative index would turn into a huge size_t,
    // which at() refuses.
    connect(theme_, &SegmentedPicker::chosen, this, [change](int index) {
        change([index](AppSettingsModel& s) { s.themePreference = SettingsText::themeChoices.at(static_cast<std::size_t>(index)); });
    });

    QHBoxLayout* languageRow = plainRow();
    languageLabel_ = new QLabel(QStringLiteral("Language"), content);
    language_ = makePicker(languageLabels(), QStringLiteral("Language"), content);
    language_->setObjectName(QStringLiteral("languagePicker"));
    languageRow->addWidget(languageLabel_);
    languageRow->addWidget(language_, 1);
    column->addLayout(languageRow);
    connect(language_, &SegmentedPicker::chosen, this, [change](int index) {
        change([index](AppSettingsModel& s) { s.languageCode = SettingsText::languageChoices.at(static_cast<std::size_t>(index)); });
    });
    // The labels before both pickers line up.
    const int labelWidth = std::max(themeLabel_->sizeHint().width(), languageLabel_->sizeHint().width());
    themeLabel_->setMinimumWidth(labelWidth);
    languageLabel_->setMinimumWidth(labelWidth);

    sound_ = new QCheckBox(QStringLiteral("Sound Effects"), content);
    sound_->setObjectName(QStringLiteral("soundToggle"));
    sound_->setAccessibleName(sound_->text());
    connect(sound_, &QCheckBox::toggled, this, [change](bool on) {
        change([on](AppSettingsModel& s) { s.soundEffectsEnabled = on; });
    });
    column->addWidget(sound_);

    QHBoxLayout* dataRow = plainRow();
    export_ = new QPushButton(content);
    export_->setObjectName(QStringLiteral("exportButton"));
    connect(export_, &QPushButton::clicked, this, &DesktopSettingsView::exportJson);
    import_ = new QPushButton(content);
    import_->setObjectName(QStringLiteral("importButton"));
    connect(import_, &QPushButton::clicked, this, &DesktopSettingsView::importJson);
    dataRow->addWidget(export_, 0, Qt::AlignVCenter);
    dataRow->addWidget(import_, 0, Qt::AlignVCenter);
    dataRow->addStretch(1);
    column->addLayout(dataRow);

    alert_ = new QLabel(content);
    alert_->setObjectName(QStringLiteral("statusAlert"));
    alert_->setFont(textStyleFont(TextStyle::caption));
    alert_->setWordWrap(true);
    // File names and error texts end up here, so this label shows them literally too.
    alert_->setTextFormat(Qt::PlainText);
    alert_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden until there is a message, so the empty label takes no room in the card.
    alert_->hide();
    column->addWidget(alert_);

    auto* card = new DartsCard(content, parent);
    card->setObjectName(QStringLiteral("settingsCard"));
    return card;
}

// From the store's settings into the controls, without their signals: showing a value
// (after an import or a language switch) saves nothing.
void DesktopSettingsView::refreshSettings()
{
    const AppSettingsModel& settings = context_.settings();
    const AppLanguageCode lang = settings.languageCode;
    {
        // The blockers last until the end of this inner block, so the controls' signals work again
        // before the captions are set.
        const QSignalBlocker themeBlocker(theme_);
        const QSignalBlocker languageBlocker(language_);
        const QSignalBlocker soundBlocker(sound_);
        theme_->setCurrentIndex(SettingsText::themeIndex(settings.themePreference));
        language_->setCurrentIndex(SettingsText::languageIndex(lang));
        sound_->setChecked(settings.soundEffectsEnabled);
    }
    // In this card only the title and the two button captions follow the language; the Theme,
    // Language and Sound Effects labels keep the text given at creation.
    settingsTitle_->setText(L10n::text("tab_settings", lang));
    export_->setText(L10n::text("export_data", lang));
    export_->setAccessibleName(export_->text());
    import_->setText(L10n::text("import_data", lang));
    import_->setAccessibleName(import_->text());
}

void DesktopSettingsView::refreshUpdater()
{
    const MacAppUpdater& updater = context_.updater();
    // setText moves the cursor to the end, so a field that already matches is left alone. Each key
    // typed comes back here through manifestUrlChanged, and without the check an edit in the
    // middle of the address would lose its place.
    if (manifest_->text() != updater.manifestUrl()) {
        const QSignalBlocker blocker(manifest_);
        manifest_->setText(updater.manifestUrl());
    }
    {
        const QSignalBlocker blocker(autoCheck_);
        autoCheck_->setChecked(updater.autoCheckOnLaunch());
    }
    check_->setEnabled(!updater.isChecking());
    // Visibility and enabled state are separate: the button shows while an update is on offer, and
    // a running download only disables it.
    download_->setVisible(updater.availableUpdate().has_value());
    download_->setEnabled(!updater.isDownloading());
    progress_->setVisible(updater.isDownloading());
    // QProgressBar ignores a value outside its range, so the fraction is brought to the nearest
    // end first: 1.2 gives 1000 and -1 gives 0.
    const double fraction = std::clamp(updater.downloadProgress(), 0.0, 1.0);
    progress_->setValue(static_cast<int>(std::lround(fraction * progressSteps)));
    updateStatus_->setText(updater.statusMessage());
    updateStatus_->setVisible(!updater.statusMessage().isEmpty());
}

// Rebuilds the style sheets from the current palette, at construction and on each theme change.
// They hold the colours as plain text, so without this the controls would keep those of the
// previous theme.
void DesktopSettingsView::restyle()
{
    const AppPalette& palette = context_.palette();
    version_->setStyleSheet(QStringLiteral("color: %1;").arg(palette.secondaryText.name()));
    updateStatus_->setStyleSheet(QStringLiteral("color: %1;").arg(palette.warningGold.name()));
    alert_->setStyleSheet(QStringLiteral("color: %1;").arg(palette.accent.name()));
    download_->setStyleSheet(prominentButtonStyleSheet(palette.accent, paleDisabledProminentLook(palette.accent, 12)));
    // HexArgb keeps the border colour's alpha, which the default name() would drop.
    progress_->setStyleSheet(QStringLiteral("QProgressBar { background-color: %1; border: none; border-radius: 3px;"
                                            " max-height: 6px; }"
                                            "QProgressBar::chunk { background-color: %2; border-radius: 3px; }")
                                 .arg(palette.border.name(QColor::HexArgb), palette.accent.name()));
    // A bordered, rounded face on the raised card colour that lightens under the mouse.
    const QString plainButton = borderedButtonStyleSheet({.fill = palette.elevatedCard,
                                                          .text = palette.primaryText,
                                                          .outline = palette.border,
                                                          .hoverOutline = {},
                                                          .hoverFill = palette.elevatedCard.lighter(112),
                                                          .pressedFill = {},
                                                          .disabledText = palette.secondaryText,
                                                          .verticalPadding = 4,
                                                          .horizontalPadding = 12});
    // The download button is not in this list, because it has its own prominent look from above.
    for (QPushButton* button : {check_, export_, import_}) button->setStyleSheet(plainButton);
    const SegmentButtonLook segments{.fill = palette.elevatedCard,
                                     .text = palette.primaryText,
                                     .outline = palette.border,
                                     .chosen = palette.accent,
                                     .hoverFill = {},
                                     .verticalPadding = 4,
                                     .horizontalPadding = 14};
    theme_->restyle(segments);
    language_->restyle(segments);
    update();
}

// Message changes go through here, which keeps statusAlert_ and the label the same; an empty text
// clears and hides the alert.
void DesktopSettingsView::setStatusAlert(const QString& text)
{
    statusAlert_ = text;
    alert_->setText(text);
    alert_->setVisible(!text.isEmpty());
}

// Qt marks hide events from the window system, such as minimising, as spontaneous. A hide made by
// the program is not, and that is the case that clears the message.
void DesktopSettingsView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Leaving the section forgets the message; a minimised window does not.
    if (!event->spontaneous()) setStatusAlert(QString());
}

// Builds the whole document in memory before touching the chosen file, so an export that fails in
// the store leaves an earlier backup as it was.
void DesktopSettingsView::exportJson()
{
    const std::optional<QString> path = dialogs_ ? dialogs_->chooseExportFile(this) : std::nullopt;
    // Cancelling leaves the message of the previous export or import on screen.
    if (!path || path->isEmpty()) return;
    std::string document;
    try {
        document = context_.store().exportBackupData();
    } catch (const std::exception& error) {
        setStatusAlert(QString::fromUtf8(error.what()));
        return;
    }
    QString error;
    if (!BackupFile::writeAtomically(*path, document, &error)) {
        setStatusAlert(error);
        return;
    }
    setStatusAlert(BackupFile::exportedMessage(*path));
}

// Reads the whole file before the store sees any of it, so an unreadable file leaves the records
// alone. The controls are not updated here: imported settings reach them through settingsChanged.
void DesktopSettingsView::importJson()
{
    const std::optional<QString> path = dialogs_ ? dialogs_->chooseImportFile(this) : std::nullopt;
    if (!path || path->isEmpty()) return;
    QString error;
    const std::optional<QByteArray> bytes = BackupFile::readWhole(*path, &error);
    // Only a failed read gives none; an empty file gives an empty array, which goes on to
    // importBackupData.
    if (!bytes) {
        setStatusAlert(error);
        return;
    }
    try {
        // The view points into `bytes`, which lives until the end of this method. The size is
        // passed explicitly, so a zero byte inside the file does not cut it short.
        context_.store().importBackupData(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    } catch (const std::exception& failure) {
        // A file that is no backup changes nothing; a failed save keeps the merged records.
        setStatusAlert(QString::fromUtf8(failure.what()));
        return;
    }
    setStatusAlert(BackupFile::importedMessage());
}

} // namespace oxbeam
