#pragma once

#include "app/Services/UpdaterFixture.h"

#include "AppContext.h"
#include "ContentView.h"
#include "DesignSystem/AppPalette.h"
#include "Features/Settings/BackupFileDialogs.h"
#include "Features/Settings/DesktopSettingsView.h"
#include "DesignSystem/SegmentedPicker.h"
#include "Features/Settings/SettingsText.h"
#include "Repositories/DesktopDataStore.h"
#include "Repositories/FileSystem.h"
#include "WindowState.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <memory>
#include <optional>

namespace oxbeam::testing {

// The real file system, counting the store's saves (each ends in one rename) and able to
// refuse writes. The store writes on a thread of its own: read `saves` after waitForWrites().
class CountingFileSystem : public FileSystem {
public:
    FileResult writeFileDurably(const std::string& path, std::string_view bytes) override
    {
        if (failWrites) return FileResult::failure(ENOSPC);
        return FileSystem::writeFileDurably(path, bytes);
    }
    FileResult replaceFile(const std::string& from, const std::string& to) override
    {
        ++saves;
        return FileSystem::replaceFile(from, to);
    }

    std::atomic<int> saves = 0;
    std::atomic<bool> failWrites = false;
};

// Answers the file dialogs with whatever the test put there; none is a cancel.
class ScriptedFileDialogs : public BackupFileDialogs {
public:
    std::optional<QString> chooseExportFile(QWidget*) override
    {
        ++exportAsks;
        return exportAnswer;
    }
    std::optional<QString> chooseImportFile(QWidget*) override
    {
        ++importAsks;
        return importAnswer;
    }

    std::optional<QString> exportAnswer;
    std::optional<QString> importAnswer;
    int exportAsks = 0;
    int importAsks = 0;
};

// The root view over a store in a temporary folder and an updater pointed at the local
// HTTPS server, on the settings section.
class SettingsFixture : public UpdaterFixture {
protected:
    void SetUp() override
    {
        UpdaterFixture::SetUp();
        settings->setValue(MacAppUpdater::autoCheckOnLaunchKey, false);
        settings->setValue(MacAppUpdater::manifestUrlKey, server->url("/update.json"));
        store = std::make_unique<DesktopDataStore>(
            DesktopDataStore::Location::folder(QFile::encodeName(folder.filePath("data")).toStdString()),
            Clock::system(), UuidGenerator::system(), files);
        updater = makeUpdater();
        context = std::make_unique<AppContext>(*updater, *store);
        state = std::make_unique<WindowState>();
        content = std::make_unique<ContentView>(*context, *state);
        content->resize(1240, 800);
        content->show();
        state->setSelectedSection(DesktopSection::settings);
        view().setFileDialogs(dialogs);
        settle();
        store->waitForWrites();
        files.saves = 0;
    }

    void TearDown() override
    {
        content.reset();
        context.reset();
        updater.reset();
        store.reset();
    }

    DesktopSettingsView& view()
    {
        auto* screen = qobject_cast<DesktopSettingsView*>(content->sectionScreen(DesktopSection::settings));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    static void settle() { QApplication::processEvents(); }

    static void click(QAbstractButton* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        ASSERT_TRUE(button->isEnabled());
        // A switch spans its row; its box and text are at the start.
        const QPoint at = qobject_cast<QCheckBox*>(button) ? QPoint(8, button->height() / 2) : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
        settle();
    }

    QString dataFile() const { return QString::fromStdString(*store->storeFilePath()); }

    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static bool writeBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    CountingFileSystem files;
    // The saves made so far, once the store's writer is done with them.
    int savesWritten()
    {
        store->waitForWrites();
        return files.saves;
    }
    std::unique_ptr<DesktopDataStore> store;
    std::unique_ptr<MacAppUpdater> updater;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<WindowState> state;
    std::unique_ptr<ContentView> content;
    std::shared_ptr<ScriptedFileDialogs> dialogs = std::make_shared<ScriptedFileDialogs>();
};

} // namespace oxbeam::testing
