/*
 * Declares the list model that joins two separately set lists, the players and the chosen ids,
 * into rows with custom roles for painting.
 */
#pragma once

#include "Models/PlayerProfile.h"
#include "Models/Uuid.h"

#include <QAbstractListModel>

#include <optional>
#include <vector>

namespace oxbeam {

// The stored players as rows of the sheet's player list, each marked chosen or not.
class SetupPlayerListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        // Starts above Qt::UserRole to stay clear of Qt's own roles.
        chosenRole = Qt::UserRole + 1,
        isBotRole,
        badgeRole,
    };

    explicit SetupPlayerListModel(QObject* parent = nullptr);

    void setPlayers(std::vector<PlayerProfile> players);
    void setChosen(const std::vector<Uuid>& chosenIds);
    std::optional<Uuid> playerId(int row) const;
    // Gives -1 for an id that has no row.
    int rowOf(const Uuid& id) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    bool isChosen(const Uuid& id) const;

    std::vector<PlayerProfile> players_;
    // May hold ids that match no row; those mark nothing.
    std::vector<Uuid> chosen_;
};

} // namespace oxbeam
