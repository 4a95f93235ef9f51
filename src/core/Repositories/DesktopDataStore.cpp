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
#include "Repositories/DataFileWriter.h"
#include "Repositories/DataFolder.h"
#include "Repositories/IndentedJsonText.h"
#include "Repositories/JsonLocalBackupBundle.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>

namespace oxbeam {

namespace {

constexpr const char* dataFileName = "store.json";

// How many "-2", "-3", ... variants of one unreadable-file name are tried before giving up.
constexpr int asideNameAttempts = 100;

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
                                   FileSystem& fileSystem)
    : clock_(clock), ids_(ids), fileSystem_(fileSystem)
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
        if (readStoreFile() == FileRead::failed) keepUnreadableFileAside();
    }
    if (players().empty()) seedDefaultPlayers();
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
    bool missing = false;
    auto bytes = fileSystem_.readFile(*storeFile_, &missing);
    if (!bytes) return missing ? FileRead::missing : FileRead::failed;
    const auto file = readableInPlace(std::move(*bytes));
    ReadBackupBundle read;
    try {
        read = readBackupBundleInPlace(*file);
    } catch (const JsonDecodingError&) {
        return FileRead::failed;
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
    const std::string base = *storeFile_ + ".unreadable-" + isoDateString(clock_.now());
    for (int attempt = 1; attempt <= asideNameAttempts; ++attempt) {
        const std::string aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (fileSystem_.exists(aside)) continue;
        if (fileSystem_.moveWithoutReplacing(*storeFile_, aside)) return;
        break;
    }
    // The file is still where the next save would write: keep it, and write nothing this run.
    writingSuspended_ = true;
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
    save();
}

bool DesktopDataStore::save()
{
    if (!storeFile_) return true;
    if (writingSuspended_) return false;
    return writeDataFile(fileSystem_, *storeFile_, documentText(clock_.now()));
}

void DesktopDataStore::loadAll()
{
    if (!storeFile_) return;
    switch (readStoreFile()) {
    case FileRead::loaded:
        // What is at the path now is what the store holds; writing over it loses nothing.
        writingSuspended_ = false;
        break;
    case FileRead::failed:
        if (!writingSuspended_) keepUnreadableFileAside();
        break;
    case FileRead::missing: break;
    }
}

std::string DesktopDataStore::exportBackupData() const
{
    return documentText(clock_.now());
}

std::string DesktopDataStore::documentText(Date exportedAt) const
{
    // The same bytes as encodeBackupBundle of the whole data set, built from the kept texts of
    // the records that did not change since they were last encoded.
    matches_.encodeMissing();
    tournaments_.encodeMissing();
    players_.encodeMissing();
    playerGroups_.encodeMissing();
    const std::string settingsText = indentedJsonText(toJson(settings_), 1).substr(2);

    std::string out;
    out.reserve(matches_.textSize() + tournaments_.textSize() + players_.textSize() + playerGroups_.textSize()
                + settingsText.size() + 256);
    out += "{\n  \"exportedAt\": ";
    out += writeJsonText(toJson(exportedAt));
    out += ",\n  \"matches\": ";
    matches_.appendArrayText(out);
    out += ",\n  \"playerGroups\": ";
    playerGroups_.appendArrayText(out);
    out += ",\n  \"players\": ";
    players_.appendArrayText(out);
    out += ",\n  \"settings\": ";
    out += settingsText;
    out += ",\n  \"tournaments\": ";
    tournaments_.appendArrayText(out);
    out += ",\n  \"version\": 1\n}";
    return out;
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

    const bool saved = save();
    playersChanged_.notify();
    playerGroupsChanged_.notify();
    matchesChanged_.notify();
    tournamentsChanged_.notify();
    if (settingsDiffer) settingsChanged_.notify();
    if (!saved) throw DataFileSaveError();
}

} // namespace oxbeam
