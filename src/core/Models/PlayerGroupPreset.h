#pragma once

#include "Models/Date.h"
#include "Models/Uuid.h"

#include <string>
#include <vector>

namespace oxbeam {

// A saved, named list of players. The ids are not checked against the player list.
struct PlayerGroupPreset {
    Uuid id;
    std::string name;
    // Members in order, as player ids.
    std::vector<Uuid> playerIds;
    Date createdAt;

    friend bool operator==(const PlayerGroupPreset&, const PlayerGroupPreset&) = default;
};

} // namespace oxbeam
