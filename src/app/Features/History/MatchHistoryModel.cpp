/*
 * Holds a small copy of each match's row data and serves it to the list by role. sync() compares
 * the copy with the store's matches by id and reports only the differences, which lets the view
 * keep its scroll position and its indexes for rows that stay. Titles and dates are not stored but
 * made in data() when asked for, so their cost falls on the rows the view needs.
 */
#include "Features/History/MatchHistoryModel.h"

#include "Features/Common/MatchDateText.h"
#include "Resources/L10n.h"

#include <algorithm>

namespace oxbeam {

MatchHistoryModel::MatchHistoryModel(QObject* parent) : QAbstractListModel(parent) {}

void MatchHistoryModel::sync(const std::vector<MatchStateSnapshot>& matches, AppLanguageCode lang)
{
    std::vector<Row> next;
    next.reserve(matches.size());
    for (const MatchStateSnapshot& match : matches) {
        next.push_back(Row{match.id, match.rules.gameMode, match.startedAt, match.status});
    }

    // What stays at both ends is kept; only the rows between are removed and inserted.
    const std::size_t oldSize = rows_.size();
    const std::size_t newSize = next.size();
    // For old rows A B C D and new rows A C D the prefix is 1 and the suffix 2, which leaves 4 - 1
    // - 2 = 1 row to remove, B, and none to insert.
    std::size_t prefix = 0;
    while (prefix < oldSize && prefix < newSize && rows_[prefix].id == next[prefix].id) ++prefix;
    std::size_t suffix = 0;
    // The suffix may not reach into the prefix. With A alone on both sides A would otherwise count
    // twice, and the unsigned 1 - 1 - 1 below would wrap around to a huge number.
    while (suffix < oldSize - prefix && suffix < newSize - prefix &&
           rows_[oldSize - 1 - suffix].id == next[newSize - 1 - suffix].id) {
        ++suffix;
    }

    // The language isn't part of a row, so comparing rows can't reveal that the titles have to be
    // read again.
    const bool relabel = lang != language_;
    language_ = lang;

    // Rows kept whose content changed (a match played on, say) are reported one by one.
    std::vector<int> changed;
    // The ids match within the prefix and suffix, so a difference here lies in the other fields.
    // Positions are noted as they will be in the new list.
    for (std::size_t i = 0; i < prefix; ++i) {
        if (!(rows_[i] == next[i])) changed.push_back(static_cast<int>(i));
    }
    for (std::size_t k = 0; k < suffix; ++k) {
        if (!(rows_[oldSize - 1 - k] == next[newSize - 1 - k])) changed.push_back(static_cast<int>(newSize - 1 - k));
    }

    // A reordering is handled as removal and insertion: from A B C D to A C B D, B and C are
    // removed and both inserted again.
    const std::size_t removed = oldSize - prefix - suffix;
    const std::size_t inserted = newSize - prefix - suffix;
    if (removed > 0) {
        // Qt expects the last row inclusive, hence the - 1, and wants the begin and end calls
        // placed around the actual change. The check for zero keeps an empty range from being
        // announced.
        beginRemoveRows({}, static_cast<int>(prefix), static_cast<int>(prefix + removed - 1));
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(prefix),
                    rows_.begin() + static_cast<std::ptrdiff_t>(prefix + removed));
        endRemoveRows();
    }
    if (inserted > 0) {
        beginInsertRows({}, static_cast<int>(prefix), static_cast<int>(prefix + inserted - 1));
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(prefix),
                     next.begin() + static_cast<std::ptrdiff_t>(prefix),
                     next.begin() + static_cast<std::ptrdiff_t>(prefix + inserted));
        endInsertRows();
    }
    // Has to come after the removal and insertion: only then do the positions in rows_ and next
    // agree.
    for (int row : changed) {
        rows_[static_cast<std::size_t>(row)] = next[static_cast<std::size_t>(row)];
        emit dataChanged(index(row), index(row));
    }
    if (relabel && !rows_.empty()) emit dataChanged(index(0), index(static_cast<int>(rows_.size()) - 1), {TitleRole});
}

int MatchHistoryModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant MatchHistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole: return L10n::gameModeTitle(row.mode, language_);
    // Formatted in the system's locale and zone, not in the app's language.
    case DateTextRole: return MatchDateText::format(row.startedAt);
    case IdRole: return QString::fromStdString(row.id.uuidString());
    case StatusRole: return static_cast<int>(row.status);
    case Qt::AccessibleTextRole:
        return L10n::gameModeTitle(row.mode, language_) + QStringLiteral(", ") + MatchDateText::format(row.startedAt);
    case DeleteLabelRole: return L10n::text("delete", language_);
    // The row's two buttons are painted, not widgets: say how the keyboard reaches them.
    case Qt::AccessibleDescriptionRole:
        return QStringLiteral("Open (Return), %1 (Delete)").arg(L10n::text("delete", language_));
    default: return {};
    }
}

QHash<int, QByteArray> MatchHistoryModel::roleNames() const
{
    // Starts from the base names, so the standard roles stay available beside the added ones.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(TitleRole, "title");
    names.insert(DateTextRole, "dateText");
    names.insert(IdRole, "matchId");
    names.insert(StatusRole, "status");
    names.insert(DeleteLabelRole, "deleteLabel");
    return names;
}

} // namespace oxbeam
