#pragma once

#include "Models/AppSettingsModel.h"
#include "Models/Date.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/PlayerGroupPreset.h"
#include "Models/PlayerProfile.h"
#include "Models/TournamentRecord.h"

#include <cstdint>
#include <vector>

namespace oxbeam {

// The whole data set in one document: the data file and every backup file hold exactly this.
// The lists keep the store's order both ways.
struct LocalBackupBundle {
    // Always written as 1 and never checked on reading: there is no migration.
    std::int64_t version = 1;
    // When the document was built.
    Date exportedAt;
    std::vector<PlayerProfile> players;
    std::vector<PlayerGroupPreset> playerGroups;
    // Newest inserted first, as the store keeps them.
    std::vector<MatchStateSnapshot> matches;
    std::vector<TournamentRecord> tournaments;
    AppSettingsModel settings;

    friend bool operator==(const LocalBackupBundle&, const LocalBackupBundle&) = default;
};

} // namespace oxbeam
