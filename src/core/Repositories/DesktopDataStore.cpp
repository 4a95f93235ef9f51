#include "Repositories/DesktopDataStore.h"

#include "Models/IsoDate.h"
#include "Models/JsonAppSettingsModel.h"
#include "Models/JsonDecodingError.h"
#include "Models/JsonMatchStateSnapshot.h"
#include "Models/JsonPlayerGroupPreset.h"
#include "Models/JsonPlayerProfile.h"
#include "Models/JsonText.h"
#include "Models/JsonTournamentRecord.h"
#include "Models/Signal.h"
#include "Repositories/DataFileWriterThread.h"
#include "Repositories/DataFolder.h"
#include "Repositories/IndentedJsonText.h"
#include "Repositories/JsonLocalBackupBundle.h"
#include "Repositories/TransientReadRetry.h"

#include <algorithm>
#include <memory>
#include <system_error>
#include <unordered_set>
#include <utility>

namespace oxbeam {

namespace {

constexpr const char* dataFileName = "store.json";

// How many "-2", "-3", ... variants of one unreadable-file name are tried before giving up.
constexpr int asideNameAttempts = 100;

// "20261231T031923Z": the UTC time without the ':' that FAT and exFAT refuse in a name.
std::string asideTimestamp(Date time)
{
    std::string compact;
    for (const char c : isoDateString(time)) {
        if (c != '-' && c != ':') compact += c;
    }
    return compact;
}

Date sortTime(const MatchStateSnapshot& match)
{
    return match.finishedAt.value_or(match.lastUpdatedAt);
}

// Appends the records whose id is not in the list yet (nor earlier in `incoming`).
template <class T>
void appendUnknown(EncodedRecordList<T>& list, std::vector<T> incoming)
{
    std::unordered_set<Uuid> known;
    known.reserve(list.items().size() + incoming.size());
    for (const auto& item : list.items()) known.insert(item.id);
    for (auto& item : incoming) {
        if (known.insert(item.id).second) list.append(std::move(item));
    }
}

template <class T>
std::optional<std::size_t> indexOfId(const std::vector<T>& items, const Uuid& id)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].id == id) return i;
    }
    return std::nullopt;
}

template <class T>
void upsert(EncodedRecordList<T>& list, const T& item, bool atFront)
{
    if (const auto index = indexOfId(list.items(), item.id)) {
        list.replace(*index, item);
    } else {
        list.insert(atFront ? 0 : list.items().size(), item);
    }
}

// The file's bytes with room after them for the JSON reader to read them in place.
std::shared_ptr<const std::string> readableInPlace(std::string bytes)
{
    if (bytes.capacity() - bytes.size() < jsonTextPadding) bytes.reserve(bytes.size() + jsonTextPadding);
    return std::make_shared<const std::string>(std::move(bytes));
}

// Assigns the records read from the data file, keeping their texts in it, and tells observers
// when they differ from those held.
template <class T>
void assignRead(EncodedRecordList<T>& list, std::vector<T> items, const std::vector<std::string_view>& texts,
                const std::shared_ptr<const std::string>& file, Signal<>& changed)
{
    const bool differ = list.items() != items;
    if (differ) list.assign(std::move(items));
    list.keepReadTexts(texts, file);
    if (differ) changed.notify();
}

// Assigns and reports whether observers must hear of it (only when the value differs).
template <class T>
bool assignList(EncodedRecordList<T>& list, std::vector<T> items)
{
    if (list.items() == items) return false;
    list.assign(std::move(items));
    return true;
}

} // namespace

DataFileSaveError::DataFileSaveError()
    : std::runtime_error("The backup was imported, but the data file could not be written. "
                         "The imported records are kept for this session but are not saved yet.")
{
}

DesktopDataStore::DesktopDataStore(Location location, const Clock& clock, UuidGenerator& ids,
                                   FileSystem& fileSystem, OwnerThreadPoster post)
    : clock_(clock), ids_(ids), fileSystem_(fileSystem), post_(std::move(post))
{
    std::optional<std::string> folder;
    switch (location.kind_) {
    case Location::Kind::inMemory: break;
    case Location::Kind::userDataFolder: folder = DataFolder::locate(DataFolder::processEnvironment(), fileSystem_); break;
    case Location::Kind::folder: folder = location.path_; break;
    }
    if (folder && !folder->empty()) {
        // A failure shows up later as failed (silent) saves; the location is kept regardless.
        fileSystem_.createDirectories(*folder, 0700);
        storeFile_ = *folder + "/" + dataFileName;
        std::function<void()> written;
        if (post_) {
            written = [this, alive = std::weak_ptr<int>(alive_)] {
                post_([this, alive] {
                    if (alive.lock()) takeWriterOutcome();
                });
            };
        }
        writer_ = std::make_unique<DataFileWriterThread>(fileSystem_, *storeFile_, std::move(written));
        if (readStoreFile() == FileRead::undecodable) keepUnreadableFileAside();
    }
    if (players().empty()) seedDefaultPlayers();
}

DesktopDataStore::~DesktopDataStore()
{
    if (!writer_) return;
    const auto last = writer_->waitForAll();
    // Quitting after a failed write: one more attempt (the disk may have room again).
    if (last.document != 0 && !last.result && !writingSuspended_) {
        writer_->write(document(clock_.now()));
        writer_->waitForAll();
    }
    writer_.reset();
}

void DesktopDataStore::seedDefaultPlayers()
{
    const Date now = clock_.now();
    std::vector<PlayerProfile> seeded;
    for (const auto& [name, color] : {std::pair{"Player 1", "#35C681"}, std::pair{"Player 2", "#F5C56D"}}) {
        seeded.push_back(PlayerProfile{
            .id = ids_.next(),
            .displayName = name,
            .colorHex = color,
            .avatarInitials = std::nullopt,
            .isBot = false,
            .botDifficulty = BotDifficulty::club,
            .createdAt = now,
        });
    }
    setPlayers(std::move(seeded));
    saveAll();
}

DesktopDataStore::FileRead DesktopDataStore::readStoreFile()
{
    std::error_code error;
    auto bytes = readFileRetryingTransientErrors(fileSystem_, *storeFile_, &error);
    if (!bytes) {
        if (error == std::errc::no_such_file_or_directory) return FileRead::missing;
        // Only bytes read whole can be judged; the file may be fine the next time.
        suspendWriting("store.json: " + error.message());
        return FileRead::unreadable;
    }
    const auto file = readableInPlace(std::move(*bytes));
    ReadBackupBundle read;
    try {
        read = readBackupBundleInPlace(*file);
    } catch (const JsonDecodingError&) {
        return FileRead::undecodable;
    } catch (const nlohmann::json::exception&) {
        return FileRead::undecodable;
    }
    assignRead(players_, std::move(read.bundle.players), read.playerTexts, file, playersChanged_);
    assignRead(playerGroups_, std::move(read.bundle.playerGroups), read.playerGroupTexts, file, playerGroupsChanged_);
    assignRead(matches_, std::move(read.bundle.matches), read.matchTexts, file, matchesChanged_);
    assignRead(tournaments_, std::move(read.bundle.tournaments), read.tournamentTexts, file, tournamentsChanged_);
    setSettings(read.bundle.settings);
    // Encode now what the file did not hold in the writer's form, rather than in the first
    // save, which usually follows the first dart.
    matches_.encodeMissing();
    tournaments_.encodeMissing();
    return FileRead::loaded;
}

void DesktopDataStore::keepUnreadableFileAside()
{
    const std::string base = *storeFile_ + ".unreadable-" + asideTimestamp(clock_.now());
    FileResult moved = FileResult::failure(EEXIST);
    for (int attempt = 1; attempt <= asideNameAttempts; ++attempt) {
        const std::string aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (fileSystem_.exists(aside)) continue;
        moved = fileSystem_.moveWithoutReplacing(*storeFile_, aside);
        if (moved) return;
        break;
    }
    // The file is still where the next save would write: keep it, and write nothing this run.
    suspendWriting("store.json could not be moved aside: " + moved.errorText());
}

void DesktopDataStore::suspendWriting(std::string reason)
{
    writingSuspended_ = true;
    setLastWrite(DataFileWriteState{.failed = true, .errorText = std::move(reason)});
}

void DesktopDataStore::setLastWrite(DataFileWriteState state)
{
    if (lastWrite_ == state) return;
    lastWrite_ = std::move(state);
    lastWriteChanged_.notify();
}

void DesktopDataStore::setPlayers(std::vector<PlayerProfile> players)
{
    if (assignList(players_, std::move(players))) playersChanged_.notify();
}

void DesktopDataStore::setPlayerGroups(std::vector<PlayerGroupPreset> playerGroups)
{
    if (assignList(playerGroups_, std::move(playerGroups))) playerGroupsChanged_.notify();
}

void DesktopDataStore::setMatches(std::vector<MatchStateSnapshot> matches)
{
    if (assignList(matches_, std::move(matches))) matchesChanged_.notify();
}

void DesktopDataStore::setTournaments(std::vector<TournamentRecord> tournaments)
{
    if (assignList(tournaments_, std::move(tournaments))) tournamentsChanged_.notify();
}

void DesktopDataStore::setSettings(AppSettingsModel settings)
{
    if (settings_ == settings) return;
    settings_ = settings;
    settingsChanged_.notify();
}

std::vector<MatchStateSnapshot> DesktopDataStore::recentFinishedMatches() const
{
    std::vector<MatchStateSnapshot> finished;
    for (const auto& match : matches()) {
        if (match.status == MatchStatus::finished) finished.push_back(match);
    }
    std::stable_sort(finished.begin(), finished.end(),
                     [](const MatchStateSnapshot& a, const MatchStateSnapshot& b) { return sortTime(a) > sortTime(b); });
    return finished;
}

std::optional<MatchStateSnapshot> DesktopDataStore::unfinishedMatch() const
{
    const MatchStateSnapshot* latest = nullptr;
    for (const auto& match : matches()) {
        if (match.status == MatchStatus::finished) continue;
        if (latest == nullptr || match.lastUpdatedAt > latest->lastUpdatedAt) latest = &match;
    }
    if (latest == nullptr) return std::nullopt;
    return *latest;
}

void DesktopDataStore::upsertMatch(const MatchStateSnapshot& match)
{
    upsert(matches_, match, true);
    saveAll();
    matchesChanged_.notify();
}

void DesktopDataStore::upsertPlayer(const PlayerProfile& player)
{
    upsert(players_, player, false);
    saveAll();
    playersChanged_.notify();
}

void DesktopDataStore::upsertTournament(const TournamentRecord& tournament)
{
    upsert(tournaments_, tournament, true);
    saveAll();
    tournamentsChanged_.notify();
}

void DesktopDataStore::deleteMatch(Uuid id)
{
    matches_.eraseIf([&](const MatchStateSnapshot& match) { return match.id == id; });
    saveAll();
    matchesChanged_.notify();
}

void DesktopDataStore::deleteTournament(Uuid id)
{
    tournaments_.eraseIf([&](const TournamentRecord& tournament) { return tournament.id == id; });
    saveAll();
    tournamentsChanged_.notify();
}

void DesktopDataStore::deletePlayer(Uuid id)
{
    players_.eraseIf([&](const PlayerProfile& player) { return player.id == id; });
    saveAll();
    playersChanged_.notify();
}

void DesktopDataStore::saveAll()
{
    requestWrite();
}

void DesktopDataStore::loadAll()
{
    if (!storeFile_) return;
    // Read what this store wrote last, and move nothing aside under a running write.
    waitForWrites();
    switch (readStoreFile()) {
    case FileRead::loaded:
        if (writingSuspended_) {
            // What is at the path now is what the store holds; writing over it loses nothing.
            writingSuspended_ = false;
            setLastWrite({});
        }
        break;
    case FileRead::undecodable:
        if (!writingSuspended_) keepUnreadableFileAside();
        break;
    case FileRead::unreadable:
    case FileRead::missing: break;
    }
}

std::string DesktopDataStore::exportBackupData() const
{
    return document(clock_.now()).text();
}

// --- Writing. The data set is taken on this thread as the records' kept texts (only records
// changed since the last save are encoded, here); the writer thread joins and writes them.

DataFileDocument DesktopDataStore::document(Date exportedAt) const
{
    return DataFileDocument{
        .exportedAt = exportedAt,
        .matches = matches_.texts(),
        .playerGroups = playerGroups_.texts(),
        .players = players_.texts(),
        .tournaments = tournaments_.texts(),
        .settingsText = indentedJsonText(toJson(settings_), 1).substr(2),
    };
}

std::optional<std::uint64_t> DesktopDataStore::requestWrite()
{
    if (!writer_ || writingSuspended_) return std::nullopt;
    // Without a poster, this is where news of earlier writes arrives.
    if (!post_) takeWriterOutcome();
    return writer_->write(document(clock_.now()));
}

void DesktopDataStore::waitForWrites()
{
    if (!writer_) return;
    writer_->waitForAll();
    takeWriterOutcome();
}

void DesktopDataStore::takeWriterOutcome()
{
    if (!writer_ || writingSuspended_) return;
    const auto outcome = writer_->lastOutcome();
    if (outcome.document <= takenOutcome_) return;
    takenOutcome_ = outcome.document;
    if (outcome.result) {
        setLastWrite({});
    } else {
        setLastWrite(DataFileWriteState{.failed = true, .errorText = outcome.result.errorText()});
    }
}

void DesktopDataStore::importBackupData(std::string_view bytes)
{
    LocalBackupBundle backup = decodeBackupBundle(bytes);

    appendUnknown(players_, std::move(backup.players));
    appendUnknown(playerGroups_, std::move(backup.playerGroups));
    appendUnknown(matches_, std::move(backup.matches));
    appendUnknown(tournaments_, std::move(backup.tournaments));
    const bool settingsDiffer = settings_ != backup.settings;
    settings_ = backup.settings;

    bool saved = true;
    if (storeFile_) {
        const auto written = requestWrite();
        saved = written && writer_->waitFor(*written).result;
        takeWriterOutcome();
    }
    playersChanged_.notify();
    playerGroupsChanged_.notify();
    matchesChanged_.notify();
    tournamentsChanged_.notify();
    if (settingsDiffer) settingsChanged_.notify();
    if (!saved) throw DataFileSaveError();
}

} // namespace oxbeam
