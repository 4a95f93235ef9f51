// The save path of the data store against the plain durable write of the same bytes, for a
// club's history of finished matches played through the engine.
//
// Per store size: what the calling thread spends on one upsertMatch of an open match (the
// file is written on the store's writer thread), a whole save (upsertMatch and waiting for
// its write) against the plain durable write (write, flush to disk, rename) with their
// ratio, loading the store from its file against a simdjson DOM parse of the same bytes, and
// whole bot matches played through the turn manager into the store, timed per dart on the
// calling thread as the live screen would spend it. Peak memory is the process's high-water
// mark; the matches are generated in a child process so that it counts the store alone, and
// the memory of loading is measured once more in a fresh process that does nothing else
// (this program started again).

#include "../tests/core/Repositories/PlayedMatches.h"
#include "Models/IsoDate.h"
#include "Repositories/DesktopDataStore.h"
#include "Repositories/FileSystem.h"
#include "Repositories/JsonLocalBackupBundle.h"
#include "Engine/BotThrowGenerator.h"
#include "Engine/GameRulesEngine.h"
#include "TurnManager/TurnManager.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;
#include <vector>

namespace oxbeam {
namespace {

double peakMegabytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// What the process holds right now, from /proc.
double residentMegabytes()
{
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Started again with this variable naming a data folder, the program only loads the store
// from it and prints "<resident before> <peak> <resident after>" in MB, then ends.
constexpr const char* loadOnlyVariable = "OXBEAM_BENCH_LOAD_ONLY";

[[maybe_unused]] const bool loadOnly = [] {
    const char* folder = std::getenv(loadOnlyVariable);
    if (folder == nullptr) return false;
    const double before = residentMegabytes();
    {
        DesktopDataStore store(DesktopDataStore::Location::folder(folder));
        // Not getrusage: after an exec it still holds the high-water mark of the process that
        // started this one.
        double peak = 0;
        if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, status)) {
                long kilobytes = 0;
                if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1) peak = static_cast<double>(kilobytes) / 1024.0;
            }
            std::fclose(status);
        }
        const double after = residentMegabytes();
        std::printf("%.1f %.1f %.1f %zu\n", before, peak, after, store.matches().size());
    }
    std::fflush(stdout);
    std::_Exit(0);
}();

struct FreshLoadMemory {
    double residentBefore = 0, peak = 0, residentAfter = 0;
};

// Loads the store in a fresh process of this program.
FreshLoadMemory freshLoadMemory(const std::string& folder)
{
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> environment{std::string(loadOnlyVariable) + "=" + folder};
    for (char** variable = environ; *variable != nullptr; ++variable) environment.emplace_back(*variable);
    std::vector<char*> envp;
    for (auto& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    char program[] = "/proc/self/exe";
    char* argv[] = {program, nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) throw std::runtime_error("spawn failed");
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    FreshLoadMemory memory;
    if (std::sscanf(text.c_str(), "%lf %lf %lf", &memory.residentBefore, &memory.peak, &memory.residentAfter) != 3) {
        throw std::runtime_error("the fresh load printed nothing");
    }
    return memory;
}

Date benchTime(const char* text)
{
    return *isoDateFromString(text);
}

// Writes the data file of `count` finished matches into `folder`, in a child process.
void generateDataFile(const std::string& folder, int count)
{
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        SeededRandomSource random(2024);
        SequentialUuidGenerator ids(1);
        LocalBackupBundle bundle;
        bundle.exportedAt = benchTime("2024-06-01T12:00:00Z");
        bundle.players = played::clubPlayers(ids, benchTime("2021-01-01T12:00:00Z"));
        Date start = benchTime("2021-02-01T19:00:00Z");
        for (int i = 0; i < count; ++i) {
            start += std::chrono::hours(26);
            // Best of three legs, most newest first as the store keeps them.
            bundle.matches.insert(bundle.matches.begin(), played::finishedMatch(bundle.players, 2, start, random, ids));
        }
        const std::string text = encodeBackupBundle(bundle);
        std::printf("%d matches: data file %.1f MB, %.1f KB per match\n", count, text.size() / 1e6,
                    count > 0 ? text.size() / 1e3 / count : 0.0);
        std::fflush(stdout);
        const bool ok = static_cast<bool>(FileSystem::posix().writeFileDurably(folder + "/store.json", text));
        std::_Exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("generating the data file failed");
}

// One data folder per size, generated once; one store open at a time.
class History {
public:
    static History& of(int count)
    {
        static std::map<int, std::unique_ptr<History>> histories;
        // Only one store in memory, so the peak belongs to the size being measured.
        for (auto& [size, other] : histories) {
            if (size != count) other->store_.reset();
        }
        auto& history = histories[count];
        if (!history) history.reset(new History(count));
        return *history;
    }

    ~History()
    {
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::string& folder() const { return folder_; }
    double fileMegabytes() const { return static_cast<double>(std::filesystem::file_size(folder_ + "/store.json")) / 1e6; }
    // The process's high-water mark just after the store was first loaded.
    double peakAfterLoadMegabytes() const { return peakAfterLoad_; }

    DesktopDataStore& store()
    {
        if (!store_) open();
        return *store_;
    }
    void open()
    {
        store_.reset();
        store_ = std::make_unique<DesktopDataStore>(DesktopDataStore::Location::folder(folder_));
        if (peakAfterLoad_ == 0) peakAfterLoad_ = peakMegabytes();
    }

    // Two states of the match on the board, alternated so that every save has a change.
    const MatchStateSnapshot& openMatch(std::size_t turn) const { return openStates_[turn % 2]; }

private:
    explicit History(int count)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "oxbeam-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        generateDataFile(folder_, count);
        for (const int darts : {30, 31}) {
            SeededRandomSource random(99);
            SequentialUuidGenerator ids(10'000'000);
            const auto players = played::clubPlayers(ids, benchTime("2021-01-01T12:00:00Z"));
            openStates_.push_back(played::openMatch(players, darts, benchTime("2024-06-01T19:00:00Z"), random, ids));
        }
    }

    std::string folder_;
    std::unique_ptr<DesktopDataStore> store_;
    std::vector<MatchStateSnapshot> openStates_;
    double peakAfterLoad_ = 0;
};

void reportMemory(benchmark::State& state, History& history)
{
    state.counters["file_MB"] = history.fileMegabytes();
    state.counters["peak_after_load_MB"] = history.peakAfterLoadMegabytes();
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["resident_MB"] = residentMegabytes();
}

// What every accepted dart costs the calling thread: one changed match encoded and handed to
// the writer thread. Writes coalesce meanwhile; the last is waited for outside the timing.
void upsertOpenMatch(benchmark::State& state, int count)
{
    auto& history = History::of(count);
    auto& store = history.store();
    std::size_t turn = 0;
    for (auto _ : state) store.upsertMatch(history.openMatch(turn++));
    store.waitForWrites(); // after the timed loop
    reportMemory(state, history);
}

// The floor: the same bytes written, flushed and renamed into place.
void plainDurableWrite(benchmark::State& state, int count)
{
    auto& history = History::of(count);
    const std::string bytes = history.store().exportBackupData();
    const std::string temporary = history.folder() + "/plain.json.tmp";
    const std::string target = history.folder() + "/plain.json";
    for (auto _ : state) {
        if (!FileSystem::posix().writeFileDurably(temporary, bytes) || !FileSystem::posix().replaceFile(temporary, target)) {
            state.SkipWithError("plain write failed");
            break;
        }
    }
    reportMemory(state, history);
}

// Start-up: read, decode and keep the texts for the next save.
void loadStore(benchmark::State& state, int count)
{
    auto& history = History::of(count);
    for (auto _ : state) history.open();
    reportMemory(state, history);
    state.counters["matches"] = static_cast<double>(history.store().matches().size());
}

// The yardstick of loading: simdjson's DOM parse of the same bytes, in memory, with one
// parser kept across runs (its buffers allocated once).
void domParse(benchmark::State& state, int count)
{
    auto& history = History::of(count);
    const simdjson::padded_string text = *FileSystem::posix().readFile(history.folder() + "/store.json");
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) {
            state.SkipWithError("DOM parse failed");
            break;
        }
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Loading and the DOM parse alternated in one loop: load ÷ parse, and the memory of loading in
// a fresh process against the file size.
void loadVersusDomParse(benchmark::State& state, int count)
{
    using Clock = std::chrono::steady_clock;
    auto& history = History::of(count);
    const simdjson::padded_string text = *FileSystem::posix().readFile(history.folder() + "/store.json");
    simdjson::dom::parser parser;
    Clock::duration loading{}, parsing{}, parsingNew{};
    std::size_t runs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        history.open();
        const auto t1 = Clock::now();
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) {
            state.SkipWithError("DOM parse failed");
            break;
        }
        benchmark::DoNotOptimize(root);
        const auto t2 = Clock::now();
        {
            // As at a start: a parser of its own, its buffers allocated for this text.
            simdjson::dom::parser fresh;
            simdjson::dom::element freshRoot;
            if (fresh.parse(text).get(freshRoot) != simdjson::SUCCESS) {
                state.SkipWithError("DOM parse failed");
                break;
            }
            benchmark::DoNotOptimize(freshRoot);
        }
        parsingNew += Clock::now() - t2;
        parsing += t2 - t1;
        loading += t1 - t0;
        ++runs;
    }
    const auto ms = [&](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(runs);
    };
    const FreshLoadMemory memory = freshLoadMemory(history.folder());
    const double file = history.fileMegabytes() * 1e6 / (1024.0 * 1024.0);
    state.counters["load_ms"] = ms(loading);
    state.counters["dom_parse_ms"] = ms(parsing);
    state.counters["dom_parse_new_parser_ms"] = ms(parsingNew);
    state.counters["ratio"] = ms(loading) / ms(parsing);
    state.counters["ratio_new_parser"] = ms(loading) / ms(parsingNew);
    state.counters["fresh_peak_per_file"] = memory.peak / file;
    state.counters["fresh_resident_per_file"] = memory.residentAfter / file;
    std::printf("%d matches: load %.1f ms, simdjson DOM parse %.1f ms (kept parser), %.1f ms (new parser), ratio load / "
                "parse %.2f (kept parser), %.2f (new parser); fresh process: file "
                "%.1f MiB, resident before loading %.1f MiB, peak %.1f MiB (%.2f x file; %.2f x without the resident "
                "before), resident after %.1f MiB (%.2f x file; %.2f x without the resident before)\n",
                count, ms(loading), ms(parsing), ms(parsingNew), ms(loading) / ms(parsing), ms(loading) / ms(parsingNew),
                file, memory.residentBefore, memory.peak,
                memory.peak / file, (memory.peak - memory.residentBefore) / file, memory.residentAfter,
                memory.residentAfter / file, (memory.residentAfter - memory.residentBefore) / file);
}

// Both in one loop, so disk and cache conditions are shared: save ÷ plain write.
void saveVersusPlainWrite(benchmark::State& state, int count)
{
    using Clock = std::chrono::steady_clock;
    auto& history = History::of(count);
    auto& store = history.store();
    const std::string temporary = history.folder() + "/plain.json.tmp";
    const std::string target = history.folder() + "/plain.json";
    Clock::duration saving{}, writing{};
    std::size_t turn = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        store.upsertMatch(history.openMatch(turn++));
        store.waitForWrites();
        const auto t1 = Clock::now();
        state.PauseTiming();
        const std::string bytes = store.exportBackupData();
        state.ResumeTiming();
        const auto t2 = Clock::now();
        FileSystem::posix().writeFileDurably(temporary, bytes);
        FileSystem::posix().replaceFile(temporary, target);
        writing += Clock::now() - t2;
        saving += t1 - t0;
    }
    const auto ms = [&](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(turn);
    };
    state.counters["save_ms"] = ms(saving);
    state.counters["plain_write_ms"] = ms(writing);
    state.counters["ratio"] = ms(saving) / ms(writing);
    reportMemory(state, history);
    std::printf("%d matches: save %.1f ms, plain write %.1f ms, ratio save / plain write %.2f, peak memory %.0f MB "
                "(after loading %.0f MB), resident now %.0f MB\n",
                count, ms(saving), ms(writing), ms(saving) / ms(writing), peakMegabytes(),
                history.peakAfterLoadMegabytes(), residentMegabytes());
}

std::vector<PlayerProfile> benchBots()
{
    SequentialUuidGenerator ids(20'000'000);
    auto players = played::clubPlayers(ids, benchTime("2021-01-01T12:00:00Z"));
    players[0].isBot = true;
    players[1].isBot = true;
    players[1].botDifficulty = BotDifficulty::pro;
    return players;
}

double threadCpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Whole bot matches (best of three legs of 501) through the turn manager with onPersist =
// upsertMatch, as the live screen plays them: the time the calling thread spends per dart,
// from the bot's dart to the store's return, while the writer thread writes behind it.
// Each match is deleted again outside the timing, so the history keeps its size.
void botMatchPerDart(benchmark::State& state, int count)
{
    using Clock = std::chrono::steady_clock;
    auto& history = History::of(count);
    auto& store = history.store();
    const auto players = benchBots();
    SeededRandomSource random(31);
    SequentialUuidGenerator ids(30'000'000);
    FixedClock clock(benchTime("2024-06-02T19:00:00Z"));
    Clock::duration calling{};
    double cpu = 0;
    std::int64_t darts = 0;
    for (auto _ : state) {
        Date now = benchTime("2024-06-02T19:00:00Z");
        const auto t0 = Clock::now();
        const double c0 = threadCpuSeconds();
        const auto initial = GameRulesEngine::createInitialSnapshot(ids.next(), played::x01Rules(2), players, {},
                                                                    std::nullopt, std::nullopt, now, ids, random);
        store.upsertMatch(initial);
        TurnManager manager(initial, [&](const MatchStateSnapshot& match) { store.upsertMatch(match); }, clock, ids);
        for (int thrown = 0; manager.state().status == MatchStatus::inProgress && thrown < 5'000; ++thrown) {
            now += std::chrono::seconds(3);
            manager.recordDart(BotThrowGenerator::nextDart(manager.state(), random, ids), ids.next(), now);
            ++darts;
        }
        cpu += threadCpuSeconds() - c0;
        calling += Clock::now() - t0;
        state.PauseTiming();
        store.deleteMatch(initial.id);
        store.waitForWrites();
        state.ResumeTiming();
    }
    const double perDart = std::chrono::duration<double, std::micro>(calling).count() / static_cast<double>(darts);
    const double cpuPerDart = cpu * 1e6 / static_cast<double>(darts);
    state.counters["calling_us_per_dart"] = perDart;
    state.counters["calling_cpu_us_per_dart"] = cpuPerDart;
    state.counters["darts_per_match"] = static_cast<double>(darts) / static_cast<double>(state.iterations());
    state.counters["history_matches"] = static_cast<double>(store.matches().size());
    std::printf("%d stored matches: bot match, calling thread %.1f us per dart (cpu %.1f us), %.0f darts per match\n",
                count, perDart, cpuPerDart, static_cast<double>(darts) / static_cast<double>(state.iterations()));
}

[[maybe_unused]] const bool registered = [] {
    for (const int count : {0, 1000}) {
        const std::string suffix = std::string("/").append(std::to_string(count));
        benchmark::RegisterBenchmark(("DataStore/botMatchPerDart" + suffix).c_str(), botMatchPerDart,
                                     count)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(3.0);
    }
    for (const int count : {100, 1000}) {
        // append, not "/" + text: g++ 12 warns falsely (-Wrestrict) on that at -O2 and above
        const std::string suffix = std::string("/").append(std::to_string(count));
        benchmark::RegisterBenchmark(("DataStore/load" + suffix).c_str(), loadStore, count)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("DataStore/domParse" + suffix).c_str(), domParse, count)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("DataStore/loadVersusDomParse" + suffix).c_str(), loadVersusDomParse, count)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(7);
        benchmark::RegisterBenchmark(("DataStore/upsertOpenMatch" + suffix).c_str(), upsertOpenMatch, count)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("DataStore/plainDurableWrite" + suffix).c_str(), plainDurableWrite, count)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("DataStore/saveVersusPlainWrite" + suffix).c_str(), saveVersusPlainWrite, count)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(20);
    }
    return true;
}();

} // namespace
} // namespace oxbeam
