// The library screens over a growing store of finished 501 matches, offscreen.
//
// ShowHistory builds the history screen, shows it and paints it: its cost is meant to stay
// level with the number of matches (the list paints only the rows on screen), so
// ShowHistory/1000 should cost at most twice ShowHistory/100. ShowHome and ShowStatistics
// do the same for the other two screens. HistoryDeleteRow deletes one match from the shown
// history and stores it again. HomeSummary is what the home screen reads of the store, next
// to the store's query that copies every finished match, which it avoids. StoreChangeHidden
// stores one match (as every dart of a live match does) with the three screens built but
// hidden, against the same without screens.

#include "AppContext.h"
#include "Features/History/DesktopHistoryView.h"
#include "Features/Home/DesktopHomeView.h"
#include "Features/Home/HomeSummary.h"
#include "Features/Statistics/DesktopStatisticsView.h"
#include "Models/UuidGenerator.h"
#include "Repositories/DesktopDataStore.h"
#include "Services/MacAppUpdater.h"

#include "PlayedMatch.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace oxbeam;
using bench::playedMatch;
using bench::player;

// The offscreen platform warns on every window shown; the figures are what matters here.
QtMessageHandler standardHandler = nullptr;

void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    if (standardHandler) standardHandler(type, context, message);
}

QApplication& application()
{
    static int argc = 1;
    static char name[] = "bench-library-screens";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the process: the benchmark library has no hook after the last run.
    static QApplication* app = [] {
        standardHandler = qInstallMessageHandler(quietOffscreenWarnings);
        return new QApplication(argc, argv);
    }();
    return *app;
}

// An in-memory store of `count` finished matches (ten minutes apart, newest first) and one
// unfinished one, with the context the screens are built on.
class Library {
public:
    explicit Library(std::size_t count)
        : settings_(std::make_shared<QSettings>(folder_.filePath("updater.ini"), QSettings::IniFormat)),
          updater_([](const QString&) {}, options()), store_(DesktopDataStore::Location::inMemory()),
          context_(updater_, store_)
    {
        SequentialUuidGenerator ids(1);
        const PlayerProfile anna = player(ids.next(), "Anna");
        const PlayerProfile boris = player(ids.next(), "Boris");
        store_.setPlayers({anna, boris});
        const MatchStateSnapshot played = playedMatch(anna, boris, ids);
        std::vector<MatchStateSnapshot> matches;
        matches.reserve(count + 1);
        MatchStateSnapshot open = played;
        open.id = ids.next();
        open.status = MatchStatus::inProgress;
        open.finishedAt.reset();
        open.winnerId.reset();
        matches.push_back(open);
        for (std::size_t i = 0; i < count; ++i) {
            MatchStateSnapshot copy = played;
            copy.id = ids.next();
            const auto shift = std::chrono::minutes{10 * static_cast<std::int64_t>(count - i)};
            copy.startedAt += shift;
            copy.lastUpdatedAt += shift;
            if (copy.finishedAt) *copy.finishedAt += shift;
            matches.push_back(std::move(copy));
        }
        store_.setMatches(std::move(matches));
    }

    AppContext& context() { return context_; }
    DesktopDataStore& store() { return store_; }

private:
    MacAppUpdaterOptions options()
    {
        settings_->setValue(MacAppUpdater::autoCheckOnLaunchKey, false);
        MacAppUpdaterOptions result;
        result.settings = settings_;
        result.temporaryFolder = folder_.filePath("tmp");
        return result;
    }

    QTemporaryDir folder_;
    std::shared_ptr<QSettings> settings_;
    MacAppUpdater updater_;
    DesktopDataStore store_;
    AppContext context_;
};

constexpr QSize screenSize(1020, 760);

// Builds the screen, shows it and paints it once, as selecting its section does.
template <class Make>
void showAndPaint(benchmark::State& state, Make make)
{
    application();
    Library library(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::unique_ptr<QWidget> screen(make(library.context()));
        screen->resize(screenSize);
        screen->show();
        const QPixmap picture = screen->grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
    state.SetLabel(std::to_string(state.range(0)) + " matches");
}

void BM_ShowHistory(benchmark::State& state)
{
    showAndPaint(state, [](AppContext& context) { return new DesktopHistoryView(context); });
}

void BM_ShowHome(benchmark::State& state)
{
    showAndPaint(state, [](AppContext& context) { return new DesktopHomeView(context); });
}

void BM_ShowStatistics(benchmark::State& state)
{
    showAndPaint(state, [](AppContext& context) { return new DesktopStatisticsView(context); });
}

void BM_HistoryDeleteRow(benchmark::State& state)
{
    application();
    Library library(static_cast<std::size_t>(state.range(0)));
    DesktopHistoryView history(library.context());
    history.resize(screenSize);
    history.show();
    history.grab();
    for (auto _ : state) {
        const MatchStateSnapshot row = library.store().matches()[3];
        library.store().deleteMatch(row.id);
        library.store().upsertMatch(row);
        const QPixmap picture = history.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
    state.SetLabel(std::to_string(state.range(0)) + " matches");
}

// What the home screen reads, against the store's own query, which copies every finished match.
void BM_HomeSummary(benchmark::State& state)
{
    Library library(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        HomeSummary summary = HomeSummary::of(library.store());
        benchmark::DoNotOptimize(summary);
    }
    state.SetLabel(std::to_string(state.range(0)) + " matches");
}

void BM_RecentFinishedMatchesCopy(benchmark::State& state)
{
    Library library(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto recent = library.store().recentFinishedMatches();
        benchmark::DoNotOptimize(recent);
    }
    state.SetLabel(std::to_string(state.range(0)) + " matches");
}

// range(1): 1 with the three screens built and hidden, 0 without them.
void BM_StoreChangeHidden(benchmark::State& state)
{
    application();
    Library library(static_cast<std::size_t>(state.range(0)));
    std::vector<std::unique_ptr<QWidget>> screens;
    if (state.range(1) != 0) {
        screens.emplace_back(new DesktopHomeView(library.context()));
        screens.emplace_back(new DesktopHistoryView(library.context()));
        screens.emplace_back(new DesktopStatisticsView(library.context()));
        for (auto& screen : screens) {
            screen->resize(screenSize);
            screen->show();
            screen->hide();
        }
    }
    MatchStateSnapshot live = library.store().matches().front();
    for (auto _ : state) {
        live.currentRound += 1;
        library.store().upsertMatch(live);
    }
    state.SetLabel(std::to_string(state.range(0)) + (state.range(1) ? " matches, three hidden screens" : " matches, no screens"));
}

BENCHMARK(BM_ShowHistory)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowHome)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowStatistics)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryDeleteRow)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeSummary)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecentFinishedMatchesCopy)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreChangeHidden)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

} // namespace
