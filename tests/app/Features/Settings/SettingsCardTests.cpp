/*
 * Tests the settings card in the full window: its texts, pickers, sound switch and look. User
 * edits are made with real mouse clicks and followed from the control to the context, the store
 * and the file on disk. The opposite direction is covered too, where changed settings must move
 * the controls without being saved. Save counts tell the two directions apart, and grabbed images
 * show that the theme reaches the painted pixels.
 */
#include "SettingsFixture.h"

#include <QAccessible>
#include <QScrollArea>

namespace oxbeam::testing {
namespace {

using SettingsCard = SettingsFixture;

QStringList segmentLabels(const SegmentedPicker& picker)
{
    QStringList labels;
    for (int i = 0; i < picker.count(); ++i) labels << picker.segment(i)->text();
    return labels;
}

TEST_F(SettingsCard, TextsFollowTheLanguageWhereTheyAreKeyed)
{
    struct Case {
        AppLanguageCode lang;
        QString title;
        QString exportText;
        QString importText;
    };
    const Case cases[] = {
        {AppLanguageCode::ru, "Настройки", "Экспорт данных (JSON)", "Импорт данных"},
        {AppLanguageCode::en, "Settings", "Export Local Data (JSON)", "Import Local Data"},
        {AppLanguageCode::tr, "Ayarlar", "Verileri Dışa Aktar (JSON)", "Verileri İçe Aktar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // The segment is looked up by language, so the test does not depend on the order of the
        // cases.
        click(view().languagePicker()->segment(SettingsText::languageIndex(c.lang)));
        EXPECT_EQ(context->language(), c.lang);
        EXPECT_EQ(view().settingsTitle()->text(), c.title);
        EXPECT_EQ(view().exportButton()->text(), c.exportText);
        EXPECT_EQ(view().importButton()->text(), c.importText);
        // Fixed in every language.
        EXPECT_EQ(segmentLabels(*view().themePicker()), QStringList({"Dark", "Light", "System"}));
        EXPECT_EQ(segmentLabels(*view().languagePicker()), QStringList({"Русский", "English", "Türkçe"}));
        EXPECT_EQ(view().soundToggle()->text(), "Sound Effects");
        EXPECT_EQ(view().updateTitle()->text(), "HTTPS / S3 Автообновление (update.json)");
        EXPECT_EQ(view().checkButton()->text(), "Проверить обновления");
        EXPECT_EQ(view().autoCheckToggle()->text(), "Проверять обновления при запуске");
    }
}

TEST_F(SettingsCard, EachRealChangeSavesOnceAndTheWindowFollows)
{
    // The first click below counts as a change only if the theme is not light yet.
    ASSERT_EQ(context->settings().themePreference, AppThemePreference::dark);
    EXPECT_EQ(view().themePicker()->currentIndex(), 0);

    click(view().themePicker()->segment(1));
    // savesWritten() waits for the store's writer before it reads the counter. The count runs on
    // through the test: 1 after the theme, 2 after the language, 3 after the sound.
    EXPECT_EQ(savesWritten(), 1);
    EXPECT_EQ(store->settings().themePreference, AppThemePreference::light);
    EXPECT_EQ(context->palette(), AppPalette::light());
    EXPECT_EQ(content->palette().color(QPalette::Window), AppPalette::light().primaryBackground);
    click(view().themePicker()->segment(1));
    EXPECT_EQ(savesWritten(), 1) << "the chosen option again saves nothing";

    click(view().languagePicker()->segment(1));
    EXPECT_EQ(savesWritten(), 2);
    EXPECT_EQ(content->sidebar()->item(0)->text(), "Home");
    click(view().languagePicker()->segment(1));
    EXPECT_EQ(savesWritten(), 2);

    // The starting value is read rather than assumed, and the click has to flip it.
    const bool sound = store->settings().soundEffectsEnabled;
    click(view().soundToggle());
    EXPECT_EQ(store->settings().soundEffectsEnabled, !sound);
    EXPECT_EQ(savesWritten(), 3);

    // Another section's screen shows the new theme too.
    state->setSelectedSection(DesktopSection::tournaments);
    settle();
    const QImage other = content->currentSectionScreen()->grab().toImage();
    // Samples the background near the bottom right corner, 30 pixels in and 5 up. In an image of
    // 1000 by 700 that is the point (970, 695).
    EXPECT_EQ(QColor(other.pixel(other.width() - 30, other.height() - 5)), AppPalette::light().primaryBackground);
    // This also waits for the writer, so the data file is complete when a second store opens it
    // below.
    EXPECT_EQ(savesWritten(), 3) << "showing a screen saves nothing";

    // The file holds the new settings.
    DesktopDataStore reread(DesktopDataStore::Location::folder(QFile::encodeName(folder.filePath("data")).toStdString()));
    EXPECT_EQ(reread.settings(), store->settings());
}

TEST_F(SettingsCard, SettingsChangedElsewhereMoveTheControlsWithoutSaving)
{
    AppSettingsModel changed = store->settings();
    changed.themePreference = AppThemePreference::system;
    changed.languageCode = AppLanguageCode::tr;
    changed.soundEffectsEnabled = !changed.soundEffectsEnabled;
    // The change goes in through the context, without touching a control, so the controls have to
    // follow its notification.
    context->setSettings(changed);
    settle();
    // Both pickers count from 0, so System and Turkish, each last of three, are at position 2.
    EXPECT_EQ(view().themePicker()->currentIndex(), 2);
    EXPECT_EQ(view().languagePicker()->currentIndex(), 2);
    EXPECT_EQ(view().soundToggle()->isChecked(), changed.soundEffectsEnabled);
    // Moving a control from code must not be taken for a user's edit, or the new values would be
    // written back.
    EXPECT_EQ(savesWritten(), 0);
}

TEST_F(SettingsCard, EveryControlHasAnAccessibleName)
{
    const QList<QWidget*> controls = view().findChildren<QWidget*>();
    int checked = 0;
    for (QWidget* widget : controls) {
        // The search covers nested children as well, so the segments inside the pickers are
        // checked one by one. Labels and plain containers are skipped.
        if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QLineEdit*>(widget)
            && !qobject_cast<QProgressBar*>(widget)) {
            continue;
        }
        ++checked;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->metaObject()->className() << " "
                                                         << widget->objectName().toStdString();
    }
    // Keeps the test from passing because nothing was found. Six segments, two switches and four
    // buttons already make 12.
    EXPECT_GE(checked, 12);
}

TEST_F(SettingsCard, SavesPicturesInBothThemes)
{
    // An announced update and a message, so both cards show all they can.
    serveManifest(*updater, manifestWithLinux(platformEntry({{"releaseNotes", QJsonObject{{"ru", "Быстрее и надёжнее"}}}})));
    click(view().checkButton());
    // The check must have finished before the pictures are taken, or the card would still show it
    // running.
    ASSERT_TRUE(finishCheck(*updater));
    dialogs->exportAnswer = folder.filePath("OxbeamBackup.json");
    click(view().exportButton());
    // Each row pairs a theme with its position in the picker and the ending of the picture's name.
    for (const auto& [theme, index, name] : {std::tuple{AppThemePreference::dark, 0, "dark"}, std::tuple{AppThemePreference::light, 1, "light"}}) {
        click(view().themePicker()->segment(index));
        settle();
        const QImage picture = content->grab().toImage();
        // The pictures go to the build folder, not the temporary one, so settings-dark.png and
        // settings-light.png remain after the run.
        const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(QStringLiteral("settings-%1.png").arg(QLatin1String(name)));
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        const AppPalette expected = theme == AppThemePreference::dark ? AppPalette::dark() : AppPalette::light();
        const QImage screen = view().grab().toImage();
        EXPECT_EQ(QColor(screen.pixel(screen.width() - 30, screen.height() - 5)), expected.primaryBackground) << name;
    }
}

} // namespace
} // namespace oxbeam::testing
