#include "KorvaneMacApp.h"

#include "AppContext.h"
#include "AppInstanceLock.h"
#include "ContentView.h"
#include "Repositories/DataFolder.h"
#include "Repositories/DesktopDataStore.h"
#include "Repositories/FileSystem.h"
#include "Services/DesktopFileOpener.h"
#include "WindowState.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyleFactory>

namespace oxbeam {

namespace {

// The data folder as the file system names it. It stays bytes from the environment to
// the file calls: a folder whose name is not valid UTF-8 would not survive a trip through
// QString, and the app would make and seed a new folder beside the user's real one.
std::string userDataFolder()
{
    return DataFolder::locate().value_or(std::string());
}

} // namespace

KorvaneMacApp::KorvaneMacApp(KorvaneMacAppOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options))
{
}

KorvaneMacApp::~KorvaneMacApp()
{
    // The window and its screens go before the objects they were handed. The store goes
    // before the lock: it waits for its last write (and retries one that failed).
    window_.reset();
}

QString KorvaneMacApp::alreadyRunningMessage()
{
    return QStringLiteral("Oxbeam уже запущен.\nOxbeam is already running.");
}

bool KorvaneMacApp::start()
{
    if (window_) return true;
    QCoreApplication::setApplicationName(QStringLiteral("Oxbeam"));
    QCoreApplication::setOrganizationName(QStringLiteral("Velmira"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    dataFolder_ = options_.dataFolder ? QFile::encodeName(*options_.dataFolder).toStdString() : userDataFolder();
    if (!dataFolder_.empty()) {
        // Made private, as the store itself would make it; the lock file goes inside.
        FileSystem::posix().createDirectories(dataFolder_, 0700);
        lock_ = std::make_unique<AppInstanceLock>(dataFolder_);
        if (lock_->acquire() == AppInstanceLock::Outcome::heldByAnotherCopy) {
            lock_.reset();
            if (options_.showAlreadyRunning) {
                options_.showAlreadyRunning(alreadyRunningMessage());
            } else {
                QMessageBox::information(nullptr, QStringLiteral("Oxbeam"), alreadyRunningMessage());
            }
            return false;
        }
    }

    // No folder means no data file (and so no lock to take): the store keeps this run in memory.
    // News of its writer thread comes to this thread through the event loop.
    store_ = std::make_unique<DesktopDataStore>(
        dataFolder_.empty() ? DesktopDataStore::Location::inMemory() : DesktopDataStore::Location::folder(dataFolder_),
        Clock::system(), UuidGenerator::system(),
        options_.storeFileSystem ? *options_.storeFileSystem : FileSystem::posix(),
        [this](std::function<void()> task) { QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection); });
    MacAppUpdater::FileOpener opener = options_.openFile ? options_.openFile : MacAppUpdater::FileOpener(openWithDesktop);
    updater_ = std::make_unique<MacAppUpdater>(std::move(opener), options_.updater);
    state_ = std::make_unique<WindowState>();
    context_ = std::make_unique<AppContext>(*updater_, *store_);
    buildWindow();
    window_->show();
    return true;
}

void KorvaneMacApp::buildWindow()
{
    window_ = std::make_unique<QMainWindow>();
    window_->setObjectName(QStringLiteral("mainWindow"));
    window_->setWindowTitle(windowTitle());
    contentView_ = new ContentView(*context_, *state_, window_.get());
    window_->setCentralWidget(contentView_);
    buildMenus();
    // The default size is the content's, as the minimum is: the in-window menu bar comes on top.
    const QSize content(defaultWidth, defaultHeight);
    window_->resize(content);
    window_->layout()->activate();
    window_->resize(window_->size() + content - contentView_->size());
}

void KorvaneMacApp::buildMenus()
{
    QMenuBar* bar = window_->menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    newGame_ = file->addAction(QStringLiteral("Новая игра"));
    newGame_->setShortcut(QKeySequence::New);
    connect(newGame_, &QAction::triggered, this, [this] { state_->setShowNewGameSetup(true); });
    file->addSeparator();
    quit_ = file->addAction(QStringLiteral("&Quit"));
    // Some platforms (offscreen among them) have no standard Quit keys; Ctrl+Q is the usual one.
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    quit_->setShortcuts(quitKeys.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)} : quitKeys);
    quit_->setMenuRole(QAction::QuitRole);
    connect(quit_, &QAction::triggered, window_.get(), &QWidget::close);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    about_ = help->addAction(QStringLiteral("&About Oxbeam"));
    about_->setMenuRole(QAction::AboutRole);
    connect(about_, &QAction::triggered, this, &KorvaneMacApp::showAbout);
    checkForUpdates_ = help->addAction(QStringLiteral("Проверить обновления..."));
    connect(checkForUpdates_, &QAction::triggered, this, [this] {
        state_->setSelectedSection(DesktopSection::settings);
        updater_->checkForUpdates(false);
    });
}

void KorvaneMacApp::showAbout()
{
    auto* box = new QMessageBox(window_.get());
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("About Oxbeam"));
    box->setIcon(QMessageBox::Information);
    box->setText(QStringLiteral("Oxbeam"));
    box->setInformativeText(QStringLiteral("Version %1 (%2)")
                                .arg(updater_->currentVersion())
                                .arg(updater_->currentBuildNumber()));
    box->setStandardButtons(QMessageBox::Ok);
    box->open();
}

} // namespace oxbeam
