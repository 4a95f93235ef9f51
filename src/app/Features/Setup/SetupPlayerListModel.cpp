/*
 * Serves stored players to the list view and marks those whose id is in the chosen list. Players
 * and chosen ids are set independently: new players reset the model, while a new choice merely
 * announces changed marks, so the view keeps its current row and scroll position. The order of the
 * chosen ids does not affect the rows.
 */
#include "Features/Setup/SetupPlayerListModel.h"

#include "Features/Setup/SetupTexts.h"

#include <algorithm>

namespace oxbeam {

SetupPlayerListModel::SetupPlayerListModel(QObject* parent) : QAbstractListModel(parent) {}

void SetupPlayerListModel::setPlayers(std::vector<PlayerProfile> players)
{
    beginResetModel();
    players_ = std::move(players);
    endResetModel();
}

void SetupPlayerListModel::setChosen(const std::vector<Uuid>& chosenIds)
{
    if (chosen_ == chosenIds) return;
    chosen_ = chosenIds;
    // Without players there is no first or last row to name in the signal. Just the two roles that
    // depend on the choice are announced; a new role derived from it must be added here.
    if (!players_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {chosenRole, Qt::CheckStateRole});
}

std::optional<Uuid> SetupPlayerListModel::playerId(int row) const
{
    if (row < 0 || row >= rowCount()) return std::nullopt;
    return players_[static_cast<std::size_t>(row)].id;
}

int SetupPlayerListModel::rowOf(const Uuid& id) const
{
    const auto found = std::find_if(players_.begin(), players_.end(), [&id](const PlayerProfile& p) { return p.id == id; });
    return found == players_.end() ? -1 : static_cast<int>(found - players_.begin());
}

int SetupPlayerListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has children under the invalid root index alone, so a valid parent reports none.
    return parent.isValid() ? 0 : static_cast<int>(players_.size());
}

bool SetupPlayerListModel::isChosen(const Uuid& id) const
{
    return std::find(chosen_.begin(), chosen_.end(), id) != chosen_.end();
}

QVariant SetupPlayerListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const PlayerProfile& player = players_[static_cast<std::size_t>(index.row())];
    const QString name = QString::fromStdString(player.displayName);
    switch (role) {
    case Qt::DisplayRole: return name;
    case Qt::AccessibleTextRole:
        // The badge is part of the spoken text, because the delegate merely paints it.
        return player.isBot ? name + QStringLiteral(", ") + SetupTexts::botBadge(player.botDifficulty) : name;
    case Qt::CheckStateRole: return isChosen(player.id) ? Qt::Checked : Qt::Unchecked;
    case chosenRole: return isChosen(player.id);
    case isBotRole: return player.isBot;
    case badgeRole: return player.isBot ? SetupTexts::botBadge(player.botDifficulty) : QString();
    default: return {};
    }
}

} // namespace oxbeam
