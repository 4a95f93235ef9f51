#pragma once

#include "Features/Setup/NewGameSetupState.h"
#include "Models/Clock.h"
#include "Models/GameMode.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/RandomSource.h"
#include "Models/UuidGenerator.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace oxbeam {

class AppContext;
class DartsCard;
class ElidingButton;
class SegmentedPicker;
class SetupPlayerList;
class SetupPlayerListModel;
class SetupStepper;

// The new-game sheet: the mode and its rule options on the left, the players in throwing
// order on the right (stored ones to pick, new people and bots to add on the spot), and
// Start. Players added here are stored at once and stay stored when the sheet is cancelled.
// Start stores the new match, closes the sheet and then reports the match.
class DesktopNewGameSetupView : public QDialog {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 760;
    static constexpr int sheetHeight = 520;
    // The options card, card margins included, so that the players card keeps room for its rows.
    static constexpr int optionsWidth = 340;

    DesktopNewGameSetupView(AppContext& context, std::optional<GameMode> initialMode, QWidget* parent = nullptr,
                            const Clock& clock = Clock::system(), UuidGenerator& ids = UuidGenerator::system(),
                            RandomSource& random = RandomSource::system());
    ~DesktopNewGameSetupView() override;

    const NewGameSetupState& setupState() const { return state_; }
    bool showsBulkAdd() const { return showBulkAdd_; }

signals:
    // A match was created and stored, and the sheet closed.
    void matchStarted(const oxbeam::MatchStateSnapshot& match);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildOptions();
    QWidget* buildPlayers();
    QWidget* buildFooter();
    QFrame* divider();
    QWidget* labelled(QLabel*& label, QWidget* control);

    // The actions of the sheet's buttons and rows.
    void addHuman();
    void addBot();
    void addBulkHumans();
    void toggleBulkAdd();
    void shuffleOrder();
    void startMatch();
    void togglePlayer(int row);
    void setSelection(std::vector<Uuid> selectedIds);
    // Scrolls the list to a player just added, at its end.
    void showPlayer(const Uuid& id);
    void refreshTexts();
    void refreshOptions();
    void refreshPlayers();
    void refreshSelection();
    void restyle();

    AppContext& context_;
    const Clock& clock_;
    UuidGenerator& ids_;
    RandomSource& random_;
    NewGameSetupState state_;
    bool showBulkAdd_ = false;

    QLabel* title_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::vector<QFrame*> dividers_;

    DartsCard* optionsCard_ = nullptr;
    QScrollArea* optionsScroll_ = nullptr;
    QLabel* modeLabel_ = nullptr;
    QComboBox* modePicker_ = nullptr;
    QWidget* x01Options_ = nullptr;
    QLabel* startingScoreLabel_ = nullptr;
    SegmentedPicker* startingScore_ = nullptr;
    QLabel* inRuleLabel_ = nullptr;
    QComboBox* inRule_ = nullptr;
    QLabel* outRuleLabel_ = nullptr;
    QComboBox* outRule_ = nullptr;
    SetupStepper* legs_ = nullptr;
    SetupStepper* sets_ = nullptr;
    QCheckBox* firstWinner_ = nullptr;
    QWidget* cricketOptions_ = nullptr;
    QLabel* variantLabel_ = nullptr;
    QComboBox* variant_ = nullptr;
    QWidget* killerOptions_ = nullptr;
    SetupStepper* killerLives_ = nullptr;
    QWidget* atcOptions_ = nullptr;
    QCheckBox* includeBull_ = nullptr;
    QLabel* hitRuleLabel_ = nullptr;
    QComboBox* hitRule_ = nullptr;
    QWidget* countUpOptions_ = nullptr;
    SetupStepper* countUpRounds_ = nullptr;
    QWidget* shanghaiOptions_ = nullptr;
    SetupStepper* shanghaiRounds_ = nullptr;
    QCheckBox* instantWin_ = nullptr;

    DartsCard* playersCard_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    ElidingButton* addPlayer_ = nullptr;
    QComboBox* botPicker_ = nullptr;
    ElidingButton* addBot_ = nullptr;
    ElidingButton* bulk_ = nullptr;
    ElidingButton* shuffle_ = nullptr;
    QWidget* bulkPanel_ = nullptr;
    QPlainTextEdit* bulkEditor_ = nullptr;
    QLabel* bulkHint_ = nullptr;
    QPushButton* importNames_ = nullptr;
    SetupPlayerListModel* playersModel_ = nullptr;
    SetupPlayerList* playerList_ = nullptr;

    QLabel* playersCount_ = nullptr;
    QPushButton* start_ = nullptr;
};

} // namespace oxbeam
