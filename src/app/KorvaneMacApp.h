#pragma once

#include "Services/MacAppUpdater.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QMainWindow;

namespace oxbeam {

class AppContext;
class AppInstanceLock;
class ContentView;
class DesktopDataStore;
class FileSystem;
class WindowState;

struct KorvaneMacAppOptions {
    // The folder of the data file; none means the user's data folder.
    std::optional<QString> dataFolder;
    MacAppUpdaterOptions updater;
    MacAppUpdater::FileOpener openFile;
    // Tells the user that another copy already runs; none shows a message box.
    std::function<void(const QString& message)> showAlreadyRunning;
    // The store's file operations; none is the system's (tests make steps fail).
    FileSystem* storeFileSystem = nullptr;
};

// The application entry: for the whole run it owns the data store, the update service
// and the window state, and it opens the one window with its menus. start() first takes
// the data folder's lock, before the store reads anything; a second copy gets a short
// message and touches nothing.
class KorvaneMacApp : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultWidth = 1240;
    static constexpr int defaultHeight = 800;

    explicit KorvaneMacApp(KorvaneMacAppOptions options = {}, QObject* parent = nullptr);
    ~KorvaneMacApp() override;

    static QString windowTitle() { return QStringLiteral("Velmira — Oxbeam"); }
    static QString alreadyRunningMessage();

    // False when another copy holds the data folder; the caller then quits.
    bool start();

    QMainWindow* window() const { return window_.get(); }
    ContentView* contentView() const { return contentView_; }
    AppContext* context() const { return context_.get(); }
    DesktopDataStore* store() const { return store_.get(); }
    MacAppUpdater* updater() const { return updater_.get(); }
    WindowState& state() const { return *state_; }
    // The data folder as text, for showing; the file calls use dataFolderPath()'s bytes.
    QString dataFolder() const { return QFile::decodeName(QByteArray::fromStdString(dataFolder_)); }
    const std::string& dataFolderPath() const { return dataFolder_; }

    QAction* newGameAction() const { return newGame_; }
    QAction* quitAction() const { return quit_; }
    QAction* aboutAction() const { return about_; }
    QAction* checkForUpdatesAction() const { return checkForUpdates_; }

private:
    void buildWindow();
    void buildMenus();
    void showAbout();

    KorvaneMacAppOptions options_;
    std::string dataFolder_;
    std::unique_ptr<AppInstanceLock> lock_;
    std::unique_ptr<DesktopDataStore> store_;
    std::unique_ptr<MacAppUpdater> updater_;
    std::unique_ptr<WindowState> state_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<QMainWindow> window_;
    ContentView* contentView_ = nullptr;
    QAction* newGame_ = nullptr;
    QAction* quit_ = nullptr;
    QAction* about_ = nullptr;
    QAction* checkForUpdates_ = nullptr;
};

} // namespace oxbeam
