#pragma once

#include "Models/AppLanguageCode.h"
#include "Models/Date.h"
#include "Models/GameMode.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/MatchStatus.h"
#include "Models/Uuid.h"

#include <QAbstractListModel>

#include <vector>

namespace oxbeam {

// The rows of the match history: one per stored match, in the store's order, holding only
// what a row shows (the match itself stays in the store). Brought up to date by sync(),
// which reports the rows that really changed (a removed match removes one row, a new one
// inserts one), so the view repaints only those and keeps its place.
class MatchHistoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        // The mode title (also Qt::DisplayRole).
        TitleRole = Qt::UserRole + 1,
        // When the match started, in the system locale.
        DateTextRole,
        // The match id as text.
        IdRole,
        StatusRole,
        // The delete button's name, in the store's language.
        DeleteLabelRole,
    };

    struct Row {
        Uuid id;
        GameMode mode = GameMode::x01;
        Date startedAt;
        MatchStatus status = MatchStatus::inProgress;

        friend bool operator==(const Row&, const Row&) = default;
    };

    explicit MatchHistoryModel(QObject* parent = nullptr);

    void sync(const std::vector<MatchStateSnapshot>& matches, AppLanguageCode lang);

    const std::vector<Row>& rows() const { return rows_; }
    AppLanguageCode language() const { return language_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<Row> rows_;
    AppLanguageCode language_ = AppLanguageCode::ru;
};

} // namespace oxbeam
