#pragma once

#include <QWidget>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace oxbeam {

class AppContext;
class Clock;
class DesktopTournamentCardView;
class RandomSource;
class UuidGenerator;
struct MatchStateSnapshot;
struct TournamentMatchRecord;
struct TournamentRecord;
enum class TournamentFormat;

// The tournaments section: a card that names, formats and creates a tournament from the
// first eight saved players, then one card per stored tournament in the store's order.
// Play stores a new match for the pairing and hands it on through `onStartMatch`; results
// come back into the tournament when that match finishes, not from here.
class DesktopTournamentsView : public QWidget {
    Q_OBJECT
public:
    using StartMatch = std::function<void(const MatchStateSnapshot& match)>;

    // Where the seeding's chance, new ids and "now" come from; tests pass their own, none
    // means the system's.
    struct Sources {
        const Clock* clock = nullptr;
        RandomSource* random = nullptr;
        UuidGenerator* ids = nullptr;
    };

    static constexpr std::size_t maximumParticipants = 8;

    DesktopTournamentsView(AppContext& context, StartMatch onStartMatch, QWidget* parent = nullptr);
    DesktopTournamentsView(AppContext& context, StartMatch onStartMatch, Sources sources, QWidget* parent = nullptr);

    void setOnStartMatch(StartMatch onStartMatch) { onStartMatch_ = std::move(onStartMatch); }

    // "+ Create": nothing below two players.
    void createTournament();
    // A card's Play: nothing when a player is missing from the pairing or the store.
    void startTournamentMatch(const TournamentRecord& tournament, const TournamentMatchRecord& pairing);

    QString tournamentName() const;
    TournamentFormat format() const;

    QLineEdit* nameField() const { return nameField_; }
    QComboBox* formatPicker() const { return formatPicker_; }
    QPushButton* createButton() const { return createButton_; }
    QScrollArea* scrollArea() const { return scroll_; }
    // In the store's order, as they are laid out once the screen is up to date.
    std::vector<DesktopTournamentCardView*> cards() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void resetFields();
    void markStale();
    void refresh();
    void restyle();

    AppContext& context_;
    StartMatch onStartMatch_;
    Sources sources_;

    QScrollArea* scroll_ = nullptr;
    QWidget* page_ = nullptr;
    QVBoxLayout* cardsColumn_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    QComboBox* formatPicker_ = nullptr;
    QPushButton* createButton_ = nullptr;
    std::vector<DesktopTournamentCardView*> cards_;
    bool stale_ = true;
    bool restyleCards_ = false;
};

} // namespace oxbeam
