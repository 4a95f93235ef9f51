/*
 * Works the new-game setup sheet with clicks and keys and checks the outcome in three places: the
 * sheet's list of chosen ids, the store and the match that Start reports. Most tests open the
 * fixture's own sheet over the application's store; two go through the root view instead, to cover
 * cancelling and going live. Within a test the store outlives its sheets, so players and matches
 * pile up in it while each openSheet() replaces the sheet. What a sheet preselects depends on the
 * store, which must therefore be filled before the sheet opens.
 */
#include "SetupFixture.h"

#include "Features/LiveMatch/DesktopLiveGameplayView.h"
#include "Features/Setup/ElidingButton.h"
#include "Features/Setup/SetupPlayerDelegate.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QListView>

#include <functional>
#include <map>
#include <set>

namespace oxbeam::testing {
namespace {

// Gives each test three stored players, with ids testId(1) to testId(3) in row order, and English
// texts, by which choose() looks up picker items. A new sheet preselects the first two players, so
// Anna and Ben are already chosen when a test begins to click: a click on row 0 or 1 takes a
// player out, and one on row 2 puts Cleo in.
class SetupSheet : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        store().setPlayers({storedPlayer(1, "Anna"), storedPlayer(2, "Ben"), storedPlayer(3, "Cleo")});
        setLanguage(AppLanguageCode::en);
    }

    // Clicks Start and returns the reported match, which must also be the stored one.
    std::optional<MatchStateSnapshot> start()
    {
        // A vector rather than one value, so that a match reported twice is noticed: start() then
        // returns nothing, just as when none is reported.
        std::vector<MatchStateSnapshot> started;
        std::optional<MatchStateSnapshot> storedFirst;
        QObject::connect(&sheet(), &DesktopNewGameSetupView::matchStarted, &sheet(),
                         [&](const MatchStateSnapshot& match) {
                             started.push_back(match);
                             // Stored before it is reported.
                             if (!store().matches().empty()) storedFirst = store().matches().front();
                         });
        auto* button = find<QPushButton>("startButton");
        // Returns before click(), which would itself record a failure on a disabled button. The
        // caller decides what an empty result means.
        if (!button || !button->isEnabled()) return std::nullopt;
        click(button);
        if (started.size() != 1) return std::nullopt;
        EXPECT_FALSE(sheet().isVisible());
        // The fixture still owns the closed sheet, so its result can be read after it has gone
        // from the screen.
        EXPECT_EQ(sheet().result(), QDialog::Accepted);
        // storedFirst was read while the signal was being handled. Were the match stored only
        // afterwards, it would be empty here, or hold an older match in a test that starts
        // several. This also requires the store to keep the newest match at the front.
        EXPECT_EQ(storedFirst, started.front());
        return started.front();
    }

    // Names in store order, which is also the order of the rows; players added through the sheet
    // come last.
    QStringList storedNames()
    {
        QStringList names;
        for (const PlayerProfile& p : store().players()) names.append(QString::fromStdString(p.displayName));
        return names;
    }

    // Players added through the sheet get their ids from the fixture's generator, so tests look
    // these up by position. An index past the end throws.
    Uuid storedId(int index) { return store().players().at(static_cast<std::size_t>(index)).id; }
};

// Every mode set up through its controls: the options reach the stored match's rules, the
// rest of the rules keep the sheet's values, and the players keep the order of choosing.
TEST_F(SetupSheet, EveryModeSetUpThroughTheControlsReachesTheStoredMatch)
{
    // One round of the test: setUp works the controls, and expect makes the same changes to a set
    // of default rules, so a case names only what differs from the defaults.
    struct Case {
        const char* name;
        GameMode mode;
        std::function<void(SetupSheet&)> setUp;
        std::function<void(GameRules&)> expect;
    };
    // Every round opens its sheet in x01, so the cases for other modes pick their mode themselves.
    // The mode given here only says what the stored rules must hold.
    const std::vector<Case> cases{
        {"X01", GameMode::x01,
         [](SetupSheet& t) {
             t.click(t.find<SegmentedPicker>("startingScorePicker")->segment(2)); // 701
             t.choose("inRulePicker", QStringLiteral("Double In"));
             t.choose("outRulePicker", QStringLiteral("Master Out"));
             t.step("legsStepper", 2);
             t.step("setsStepper", 1);
             t.click("firstWinnerToggle");
         },
         [](GameRules& r) {
             r.x01StartingScore = 701;
             r.x01InRule = X01InRule::doubleIn;
             r.x01OutRule = X01OutRule::masterOut;
             // Steps count from the starting value of 1: two clicks give 3 legs, one click gives 2
             // sets.
             r.x01LegsToWin = 3;
             r.x01SetsToWin = 2;
             // The toggle starts out ticked, so the single click above turns the rule off.
             r.firstWinnerRule = false;
         }},
        {"Cricket", GameMode::cricket,
         [](SetupSheet& t) {
             // Set in x01 before the mode changes: still carried.
             t.step("legsStepper", 2);
             t.choose("modePicker", QStringLiteral("Cricket"));
             t.choose("variantPicker", QStringLiteral("Cut-Throat"));
         },
         [](GameRules& r) {
             r.x01LegsToWin = 3;
             r.cricketVariant = CricketVariant::cutThroat;
         }},
        {"Killer", GameMode::killer,
         [](SetupSheet& t) {
             t.choose("modePicker", QStringLiteral("Killer"));
             // From the default of 3 lives, two steps up give 5.
             t.step("killerLivesStepper", 2);
         },
         [](GameRules& r) { r.killerStartingLives = 5; }},
        {"Around the clock", GameMode::aroundTheClock,
         [](SetupSheet& t) {
             t.choose("modePicker", QStringLiteral("Around the Clock"));
             t.click("includeBullToggle");
             t.choose("hitRulePicker", QStringLiteral("Triple Only"));
         },
         [](GameRules& r) {
             r.aroundTheClockIncludeBull = true;
             r.aroundTheClockHitRule = AroundTheClockHitRule::tripleOnly;
         }},
        {"Count up", GameMode::countUp,
         [](SetupSheet& t) {
             t.choose("modePicker", QStringLiteral("Count-Up"));
             // A negative count clicks the minus button: 8 rounds less 3 leaves 5.
             t.step("countUpRoundsStepper", -3);
         },
         [](GameRules& r) { r.countUpRounds = 5; }},
        {"Shanghai", GameMode::shanghai,
         [](SetupSheet& t) {
             t.choose("modePicker", QStringLiteral("Shanghai"));
             // The default of 20 rounds is also the top of the range, so this case can only step
             // down: 20 less 5 is 15.
             t.step("shanghaiRoundsStepper", -5);
             t.click("instantWinToggle");
         },
         [](GameRules& r) {
             r.shanghaiRounds = 15;
             r.shanghaiInstantWin = false;
         }},
    };
    // All rounds share one store, where the earlier matches remain; start() compares its match
    // with the front one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openSheet(GameMode::x01);
        // Order of choosing: Cleo, then Anna (unticked and ticked again), Ben dropped.
        clickRow(2);
        // From the preselected [Anna, Ben] the four clicks lead to [Anna, Ben, Cleo], [Ben, Cleo],
        // [Ben, Cleo, Anna] and at last [Cleo, Anna].
        clickRow(0);
        clickRow(0);
        clickRow(1);
        c.setUp(*this);
        const auto match = start();
        ASSERT_TRUE(match.has_value());
        // The rules of a sheet whose options were left alone; expect() then changes the fields of
        // its case. Comparing the whole object also catches an option that spills over into a
        // field it has no business with.
        GameRules expected(c.mode, 501, X01InRule::straightIn, X01OutRule::doubleOut, true, 1, 1,
                           CricketVariant::standard, 3, KillerActivationRule::double_,
                           KillerDamageRule::multiplierDamage, KillerSelfHitRule::ignore, false,
                           AroundTheClockHitRule::any, 8, CountUpTieBreakRule::sharedWin, 20, true);
        c.expect(expected);
        EXPECT_EQ(match->rules, expected);
        EXPECT_EQ(match->orderedPlayerIds, (std::vector<Uuid>{test::testId(3), test::testId(1)}));
        // The fixture's clock stands still, so the start time can be compared exactly.
        EXPECT_EQ(match->startedAt, clock.now());
        EXPECT_EQ(match->status, MatchStatus::inProgress);
        EXPECT_FALSE(match->tournamentId.has_value());
    }
}

// Whether Start is enabled depends on the mode and the number of chosen players together, so it
// has to be worked out again when either changes. The first click takes Ben out of the preselected
// pair and leaves Anna alone, which is too few for Killer and enough for Cricket.
TEST_F(SetupSheet, KillerRefusesOnePlayerAndTheOtherModesTakeOne)
{
    openSheet(GameMode::killer);
    clickRow(1);
    EXPECT_EQ(selected(), std::vector<Uuid>{test::testId(1)});
    auto* start = find<QPushButton>("startButton");
    EXPECT_FALSE(start->isEnabled());
    // The count is put before a fixed word, so a single player reads "1 players" too.
    EXPECT_EQ(find<QLabel>("playersCount")->text(), QStringLiteral("1 players"));
    // Enter on the disabled button starts nothing either.
    QTest::keyClick(&sheet(), Qt::Key_Return);
    EXPECT_TRUE(sheet().isVisible());

    choose("modePicker", QStringLiteral("Cricket"));
    EXPECT_TRUE(start->isEnabled());
    choose("modePicker", QStringLiteral("Killer"));
    EXPECT_FALSE(start->isEnabled());
    clickRow(2);
    EXPECT_TRUE(start->isEnabled());
    EXPECT_EQ(find<QLabel>("playersCount")->text(), QStringLiteral("2 players"));

    // Two entries, but one player was deleted meanwhile: Start checks the store again.
    store().deletePlayer(test::testId(3));
    // The sheet still lists Anna and Cleo and leaves its button enabled, so the click gets through
    // to the check made by Start itself. That finds only Anna in the store, too few for Killer,
    // and the sheet stays open.
    ASSERT_TRUE(start->isEnabled());
    click(start);
    EXPECT_TRUE(sheet().isVisible());
    EXPECT_TRUE(store().matches().empty());
}

// A mode handed to the sheet wins over the one in the settings, and nullopt falls back to the
// settings. The starting score and the out rule come from the settings even when the mode is
// given.
TEST_F(SetupSheet, OpensOnTheGivenModeOrTheSettingsAndTheSettingsStartingScore)
{
    AppSettingsModel settings = context().settings();
    settings.defaultGameMode = GameMode::countUp;
    settings.defaultX01StartingScore = 170;
    settings.defaultX01OutRule = X01OutRule::straightOut;
    context().setSettings(settings);

    openSheet(GameMode::x01);
    EXPECT_EQ(find<QComboBox>("modePicker")->currentText(), QStringLiteral("X01"));
    EXPECT_TRUE(find<QWidget>("x01Options")->isVisible());
    EXPECT_FALSE(find<QWidget>("countUpOptions")->isVisible());
    EXPECT_EQ(find<QComboBox>("outRulePicker")->currentText(), QStringLiteral("Straight Out"));
    // 170 is none of the segments: none is shown chosen, and 170 is what the match gets.
    auto* score = find<SegmentedPicker>("startingScorePicker");
    EXPECT_EQ(score->currentIndex(), -1);
    // Has to hold before the loop, which uses the segment number as an index into
    // x01StartingScores.
    ASSERT_EQ(score->count(), static_cast<int>(std::size(x01StartingScores)));
    for (int i = 0; i < score->count(); ++i) EXPECT_FALSE(score->segment(i)->isChecked()) << x01StartingScores[i];
    auto match = start();
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->rules.x01StartingScore, 170);
    EXPECT_EQ(match->rules.x01OutRule, X01OutRule::straightOut);
    // Anna is preselected and so takes part; her score begins at the unlisted 170 as well, not
    // just the rule.
    EXPECT_EQ(match->participants.at(test::testId(1)).score, 170);

    // Destroys the first sheet and all its controls, so score must not be used from here on.
    openSheet(std::nullopt);
    EXPECT_EQ(find<QComboBox>("modePicker")->currentText(), QStringLiteral("Count-Up"));
    EXPECT_TRUE(find<QWidget>("countUpOptions")->isVisible());
    EXPECT_FALSE(find<QWidget>("x01Options")->isVisible());
    EXPECT_EQ(find<SetupStepper>("countUpRoundsStepper")->labelText(), QStringLiteral("Rounds: 8"));
}

// The store is replaced before each sheet opens, because the preselection is made for the players
// stored at that time. No players leave Start disabled, one is enough for x01, and of five only
// the first two are chosen while the list still shows all five rows.
TEST_F(SetupSheet, PreselectsTheFirstTwoStoredPlayersOrAsManyAsThereAre)
{
    struct Case {
        int stored;
        std::vector<Uuid> selected;
        bool canStart;
    };
    for (const Case& c : {Case{0, {}, false}, Case{1, {test::testId(1)}, true},
                          Case{5, {test::testId(1), test::testId(2)}, true}}) {
        storePlayers(c.stored);
        openSheet(GameMode::x01);
        EXPECT_EQ(selected(), c.selected) << c.stored;
        EXPECT_EQ(find<QPushButton>("startButton")->isEnabled(), c.canStart) << c.stored;
        EXPECT_EQ(find<QLabel>("playersCount")->text(), QString::number(c.selected.size()) + QStringLiteral(" players"));
        EXPECT_EQ(find<QListView>("playerList")->model()->rowCount(), c.stored);
    }
}

// The selection is a list in the order of choosing, not a set of ticks: choosing a player appends
// the id, and dropping one removes it without moving the others.
TEST_F(SetupSheet, RowsToggleInTheOrderOfTappingByMouseAndKeyboard)
{
    openSheet(GameMode::x01);
    const Uuid anna = test::testId(1), ben = test::testId(2), cleo = test::testId(3);
    ASSERT_EQ(selected(), (std::vector<Uuid>{anna, ben}));
    // [Anna, Ben] becomes [Ben], then [Ben, Cleo], and Anna comes back at the end: [Ben, Cleo,
    // Anna].
    clickRow(0);
    EXPECT_EQ(selected(), std::vector<Uuid>{ben});
    clickRow(2);
    clickRow(0);
    EXPECT_EQ(selected(), (std::vector<Uuid>{ben, cleo, anna}));

    auto* list = find<SetupPlayerList>("playerList");
    EXPECT_EQ(list->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    list->setFocus();
    // The keys act on the current row, so it is set to Ben's. Space takes him out of the front of
    // the order, and Return then puts him back at its end.
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(selected(), (std::vector<Uuid>{cleo, anna}));
    EXPECT_EQ(list->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(selected(), (std::vector<Uuid>{cleo, anna, ben}));
    // Return on the list toggles; it never starts the match.
    EXPECT_TRUE(sheet().isVisible());
}

// A row is a button: the two clicks of a quick double click are two taps, so a chosen
// player goes to the end of the order.
TEST_F(SetupSheet, ADoubleClickOnARowIsTwoTaps)
{
    openSheet(GameMode::x01);
    const Uuid anna = test::testId(1), ben = test::testId(2), cleo = test::testId(3);
    ASSERT_EQ(selected(), (std::vector<Uuid>{anna, ben}));
    auto* list = find<SetupPlayerList>("playerList");
    // What the window system delivers: press, release, the second press as a double click, release.
    const auto doubleClick = [list](int row) {
        // visualRect() gives viewport coordinates, so the mouse events must go to the viewport and
        // not to the list around it.
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    // The first tap drops Anna and the second appends her again, so [Anna, Ben] turns into [Ben,
    // Anna].
    doubleClick(0);
    EXPECT_EQ(selected(), (std::vector<Uuid>{ben, anna}));
    // Cleo is not chosen yet: the first tap adds her and the second takes her out, which leaves
    // the order as it was.
    doubleClick(2);
    EXPECT_EQ(selected(), (std::vector<Uuid>{ben, anna}));
    // A plain click after the double clicks must toggle exactly once, so nothing of them may
    // linger in the list.
    clickRow(2);
    EXPECT_EQ(selected(), (std::vector<Uuid>{ben, anna, cleo}));
}

// Only a row's card answers a click: the gap between two rows belongs to neither.
TEST_F(SetupSheet, AClickBetweenTwoRowsTogglesNothing)
{
    openSheet(GameMode::x01);
    const std::vector<Uuid> before = selected();
    auto* list = find<SetupPlayerList>("playerList");
    const QRect first = list->visualRect(list->model()->index(0, 0));
    const QRect second = list->visualRect(list->model()->index(1, 0));
    // The rectangles of neighbouring rows touch, so the visible gap is part of the upper row's own
    // rectangle and a plain lookup by position would find that row there. QRect::bottom() is the
    // last line inside the rectangle, hence the + 1.
    ASSERT_EQ(first.bottom() + 1, second.top());
    // The last line of the first row's rectangle lies in the gap below its card.
    const QPoint between(first.center().x(), first.bottom());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, between);
    EXPECT_EQ(selected(), before);
    // Just above the gap, the card itself still answers.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(first.center().x(), first.bottom() - SetupPlayerDelegate::gap));
    // This time Anna's card was hit, which takes her out and leaves Ben.
    EXPECT_EQ(selected(), std::vector<Uuid>{test::testId(2)});
}

// Adding by name writes to the store at once, long before Start, and appends the new id to the
// selection. Blanks around the name are cut, while the one inside it stays.
TEST_F(SetupSheet, TypedNamesAreStoredAtOnceAndChosenAtTheEnd)
{
    openSheet(GameMode::x01);
    type("nameField", QStringLiteral("  Dora Maar "));
    QTest::keyClick(find<QLineEdit>("nameField"), Qt::Key_Return);
    // Return adds the player and does nothing else: the sheet stays open, nothing starts.
    EXPECT_TRUE(sheet().isVisible());
    EXPECT_TRUE(store().matches().empty());
    EXPECT_EQ(storedNames(), (QStringList{"Anna", "Ben", "Cleo", "Dora Maar"}));
    const PlayerProfile& dora = store().players().back();
    EXPECT_EQ(dora.colorHex, "#35C681");
    EXPECT_FALSE(dora.isBot);
    EXPECT_EQ(dora.botDifficulty, BotDifficulty::club);
    EXPECT_EQ(dora.createdAt, clock.now());
    EXPECT_EQ(selected(), (std::vector<Uuid>{test::testId(1), test::testId(2), dora.id}));
    EXPECT_TRUE(find<QLineEdit>("nameField")->text().isEmpty());
    EXPECT_EQ(find<QListView>("playerList")->model()->rowCount(), 4);

    // A blank name adds nothing and keeps what was typed; the button works like Return.
    type("nameField", QStringLiteral("   "));
    click("addPlayerButton");
    EXPECT_EQ(store().players().size(), 4u);
    EXPECT_EQ(find<QLineEdit>("nameField")->text(), QStringLiteral("   "));
    // Typing adds to what is in the field, and the refused blanks are still there, so they are
    // removed first.
    find<QLineEdit>("nameField")->clear();
    type("nameField", QStringLiteral("Anna"));
    click("addPlayerButton");
    // No check for a name already stored.
    EXPECT_EQ(storedNames(), (QStringList{"Anna", "Ben", "Cleo", "Dora Maar", "Anna"}));
    // Anna, Ben, Dora Maar and the second Anna, who is a player of her own despite the shared
    // name.
    EXPECT_EQ(selected().size(), 4u);
}

// A bot is named by its strength alone, so only the id tells two of the same strength apart. The
// picker starts on the club strength, as the first two clicks show, and keeps its choice from one
// click to the next.
TEST_F(SetupSheet, BotsAreNamedByStrengthAndTwoOfOneStrengthShareTheName)
{
    openSheet(GameMode::x01);
    click("addBotButton");
    click("addBotButton");
    choose("botPicker", QStringLiteral("Master (~95)"));
    click("addBotButton");
    EXPECT_EQ(storedNames(), (QStringList{"Anna", "Ben", "Cleo", "Bot (~55)", "Bot (~55)", "Bot (~95)"}));
    for (std::size_t i = 3; i < 6; ++i) {
        const PlayerProfile& bot = store().players()[i];
        EXPECT_TRUE(bot.isBot);
        EXPECT_EQ(bot.colorHex, "#F5C56D");
        // Index 5 is the bot added after the picker was moved to Master; 3 and 4 came before that.
        EXPECT_EQ(bot.botDifficulty, i == 5 ? BotDifficulty::master : BotDifficulty::club);
    }
    EXPECT_NE(storedId(3), storedId(4));
    EXPECT_EQ(selected(), (std::vector<Uuid>{test::testId(1), test::testId(2), storedId(3), storedId(4), storedId(5)}));
    auto* list = find<QListView>("playerList");
    // The accessible text joins the name and the bot's strength. Row 5 is the third bot, behind
    // three people and two club bots.
    EXPECT_EQ(list->model()->index(5, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Bot (~95), BOT ~95"));
}

// Each line with more than blanks in it becomes a new player with a trimmed name, even when that
// name is stored already. The new ids join the selection in the order of the lines.
TEST_F(SetupSheet, BulkNamesSkipBlankLinesAndJoinTheOrderBehindTheSelection)
{
    openSheet(GameMode::x01);
    // Leaves only Ben chosen, so that the check below can tell joining a selection from replacing
    // it.
    clickRow(0);
    ASSERT_EQ(selected(), std::vector<Uuid>{test::testId(2)});
    // findChild() finds hidden widgets as well, so the editor can be fetched before it is opened,
    // and the same one serves for the whole test.
    auto* editor = find<QPlainTextEdit>("bulkEditor");
    EXPECT_FALSE(editor->isVisible());
    click("bulkButton");
    EXPECT_TRUE(sheet().showsBulkAdd());
    ASSERT_TRUE(editor->isVisible());
    type("bulkEditor", QStringLiteral("Anna\n\n  Ben  "));
    // Makes sure that the typed Return keys became line breaks, so that a slip in the typing is
    // not taken for a fault of the import.
    ASSERT_EQ(editor->toPlainText(), QStringLiteral("Anna\n\n  Ben  "));
    click("importNamesButton");
    EXPECT_EQ(storedNames(), (QStringList{"Anna", "Ben", "Cleo", "Anna", "Ben"}));
    // The first id is the stored Ben, the other two are the imported Anna and Ben. The stored
    // Anna, dropped above, does not come back through her name.
    EXPECT_EQ(selected(), (std::vector<Uuid>{test::testId(2), storedId(3), storedId(4)}));
    EXPECT_TRUE(editor->toPlainText().isEmpty());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(sheet().showsBulkAdd());

    // Nothing but blanks: nothing stored, yet the editor closes and empties all the same.
    click("bulkButton");
    type("bulkEditor", QStringLiteral(" \n  \n"));
    click("importNamesButton");
    EXPECT_EQ(store().players().size(), 5u);
    EXPECT_TRUE(editor->toPlainText().isEmpty());
    EXPECT_FALSE(editor->isVisible());

    // The bulk button also closes the editor again, keeping its text.
    click("bulkButton");
    type("bulkEditor", QStringLiteral("Eve"));
    click("bulkButton");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(store().players().size(), 5u);
}

// A new player is stored when added, so cancelling gives up only the selection and the match. This
// sheet belongs to the root view, while find(), click() and type() work on the fixture's own, so
// the controls are looked up and worked directly here.
TEST_F(SetupSheet, ACancelledSheetKeepsItsNewPlayersStoredAndStartsNothing)
{
    content().onNewGame(GameMode::cricket);
    auto* rootSheet = qobject_cast<DesktopNewGameSetupView*>(content().newGameSheet());
    ASSERT_NE(rootSheet, nullptr);
    EXPECT_TRUE(rootSheet->isVisible());
    EXPECT_EQ(rootSheet->size(), QSize(760, 520));
    EXPECT_EQ(rootSheet->windowModality(), Qt::WindowModal);
    auto* field = rootSheet->findChild<QLineEdit*>(QStringLiteral("nameField"));
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("Eve"));
    QTest::keyClick(field, Qt::Key_Return);
    QTest::mouseClick(rootSheet->findChild<QPushButton*>(QStringLiteral("addBotButton")), Qt::LeftButton);
    // Closes the root view's sheet; rootSheet is not used after this, since the view lets go of
    // it.
    QTest::mouseClick(rootSheet->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);

    EXPECT_FALSE(state().showNewGameSetup());
    EXPECT_EQ(content().newGameSheet(), nullptr);
    EXPECT_EQ(storedNames(), (QStringList{"Anna", "Ben", "Cleo", "Eve", "Bot (~55)"}));
    EXPECT_TRUE(store().matches().empty());
    EXPECT_EQ(content().mainArea(), ContentView::MainArea::sections);
    // The next sheet starts afresh: the two first players, not the cancelled choice.
    content().onNewGame(std::nullopt);
    auto* next = qobject_cast<DesktopNewGameSetupView*>(content().newGameSheet());
    ASSERT_NE(next, nullptr);
    // Eve and the bot are still stored, but as the last rows, so the first two are Anna and Ben
    // again.
    EXPECT_EQ(next->setupState().selectedIds, (std::vector<Uuid>{test::testId(1), test::testId(2)}));
    // Escape cancels as well.
    QTest::keyClick(next, Qt::Key_Escape);
    EXPECT_FALSE(state().showNewGameSetup());
}

// Follows one start all the way: the store gets the match, the root view drops the sheet, and the
// same match becomes the active one and is shown on the live screen.
TEST_F(SetupSheet, StartFromTheRootSheetStoresTheMatchClosesTheSheetAndMakesItLive)
{
    // Set so that the last check can tell that leaving the match leads back to the section open
    // before it.
    state().setSelectedSection(DesktopSection::history);
    content().onNewGame(GameMode::killer);
    // A QPointer turns null when its object is destroyed, which lets the test see the sheet's
    // deletion further down.
    QPointer<QDialog> rootSheet = content().newGameSheet();
    ASSERT_TRUE(rootSheet);
    // The preselected Anna and Ben already make up the two players that Killer needs, so Start is
    // enabled without another click.
    QTest::mouseClick(rootSheet->findChild<QPushButton*>(QStringLiteral("startButton")), Qt::LeftButton);
    EXPECT_FALSE(state().showNewGameSetup());
    EXPECT_EQ(content().newGameSheet(), nullptr);
    ASSERT_EQ(store().matches().size(), 1u);
    ASSERT_TRUE(content().activeGameplayMatch().has_value());
    EXPECT_EQ(*content().activeGameplayMatch(), store().matches().front());
    EXPECT_EQ(content().activeGameplayMatch()->rules.gameMode, GameMode::killer);
    EXPECT_EQ(content().mainArea(), ContentView::MainArea::liveMatch);
    // Killer numbers are drawn for the two players.
    for (const auto& [id, participant] : content().activeGameplayMatch()->participants) {
        EXPECT_TRUE(participant.killerTargetNumber.has_value());
    }
    // Shown live from its start: nothing to undo yet.
    QApplication::processEvents();
    auto* live = qobject_cast<DesktopLiveGameplayView*>(content().liveScreen());
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->isVisible());
    EXPECT_EQ(live->state(), store().matches().front());
    EXPECT_FALSE(live->undoButton()->isEnabled());
    // processEvents() leaves deferred deletions waiting when no event loop is running, so they are
    // sent by hand. Without this the sheet would still exist at the next check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rootSheet.isNull());
    content().onExit();
    EXPECT_EQ(content().currentSectionScreen(), content().sectionScreen(DesktopSection::history));
}

// Checks the shuffle twice: by counting many results from the fixture's seeded source, which shows
// an even spread, and by one exact result from a source with known draws, which shows that the
// order comes from the source handed to the sheet.
TEST_F(SetupSheet, ShuffleUsesTheRandomSeamAndGivesEveryOrderAlike)
{
    openSheet(GameMode::x01);
    clickRow(2);
    const std::vector<Uuid> before = selected();
    ASSERT_EQ(before.size(), 3u);
    std::map<std::vector<Uuid>, int> seen;
    constexpr int shuffles = 1200;
    for (int i = 0; i < shuffles; ++i) {
        click("shuffleButton");
        const std::vector<Uuid> order = selected();
        ++seen[order];
        // Compared as multisets: the order may change, but no id may get lost or appear twice.
        ASSERT_EQ(std::multiset<Uuid>(order.begin(), order.end()), std::multiset<Uuid>(before.begin(), before.end()));
    }
    // Six orders, each about 200 times (a biased shuffle puts some near 150 or 260).
    ASSERT_EQ(seen.size(), 6u);
    // With 1200 shuffles and a chance of 1 in 6 the standard deviation is about 13, so the limits
    // lie some three deviations from 200. The fixed seed keeps the counts the same from run to
    // run.
    for (const auto& [order, count] : seen) {
        EXPECT_GT(count, 160);
        EXPECT_LT(count, 240);
    }
    // The footer and the rows follow the new order's count.
    EXPECT_EQ(find<QLabel>("playersCount")->text(), QStringLiteral("3 players"));

    // The order comes from the sheet's source of chance: one that always draws the lowest
    // value gives the one order that Fisher-Yates makes of it.
    class LowestDraws final : public RandomSource {
    public:
        std::uint64_t nextUInt64() override { return 0; }
    } lowest;
    // Built directly, because openSheet() hands over the fixture's own source. The sheet draws
    // from lowest, which is declared first and so is destroyed after it.
    DesktopNewGameSetupView scripted(context(), GameMode::x01, app().window(), clock, ids, lowest);
    scripted.show();
    auto* list = scripted.findChild<SetupPlayerList*>(QStringLiteral("playerList"));
    // Puts Cleo behind the preselected two. clickRow() would click in the fixture's sheet, not in
    // this one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(list->model()->index(2, 0)).center());
    ASSERT_EQ(scripted.setupState().selectedIds, (std::vector<Uuid>{test::testId(1), test::testId(2), test::testId(3)}));
    QTest::mouseClick(scripted.findChild<QPushButton*>(QStringLiteral("shuffleButton")), Qt::LeftButton);
    // With every draw at index 0, the last place is swapped with the first, [1, 2, 3] to [3, 2,
    // 1], and then the middle one, giving [2, 3, 1].
    EXPECT_EQ(scripted.setupState().selectedIds, (std::vector<Uuid>{test::testId(2), test::testId(3), test::testId(1)}));
}

// Walks each stepper to its top and then to its bottom in an exact number of clicks. click()
// demands an enabled button, so a range that ends too early fails on the way, and one that goes on
// too far fails because the button at the end is still enabled.
TEST_F(SetupSheet, SteppersStopAtTheEndsOfTheirRanges)
{
    struct Case {
        const char* stepper;
        const char* mode;
        std::int64_t low;
        std::int64_t high;
        // A pointer to member lets the one loop read a different field of the state for each
        // stepper.
        std::int64_t NewGameSetupState::*field;
    };
    const Case cases[] = {
        {"legsStepper", "X01", 1, 11, &NewGameSetupState::legsToWin},
        {"setsStepper", "X01", 1, 7, &NewGameSetupState::setsToWin},
        {"killerLivesStepper", "Killer", 1, 10, &NewGameSetupState::killerLives},
        {"countUpRoundsStepper", "Count-Up", 1, 30, &NewGameSetupState::countUpRounds},
        {"shanghaiRoundsStepper", "Shanghai", 1, 20, &NewGameSetupState::shanghaiRounds},
    };
    openSheet(GameMode::x01);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepper);
        choose("modePicker", QLatin1String(c.mode));
        auto* stepper = find<SetupStepper>(c.stepper);
        // Read from the sheet, so the table need not repeat the defaults. Killer lives start at 3:
        // 10 - 3 gives 7 clicks up, then 1 - 10 gives 9 clicks down.
        const std::int64_t start = sheet().setupState().*c.field;
        // Shanghai already starts at its top of 20, so here the difference is 0 and nothing is
        // clicked.
        step(c.stepper, static_cast<int>(c.high - start));
        EXPECT_EQ(sheet().setupState().*c.field, c.high);
        EXPECT_FALSE(stepper->incrementButton()->isEnabled());
        step(c.stepper, static_cast<int>(c.low - c.high));
        EXPECT_EQ(sheet().setupState().*c.field, c.low);
        EXPECT_FALSE(stepper->decrementButton()->isEnabled());
        EXPECT_TRUE(stepper->labelText().endsWith(QStringLiteral(": 1")));
    }
}

// Titles, buttons, counts and mode names change with the language, while the names of rules and
// bot strengths stay as they are. Russian is set before the sheet opens and Turkish while it is
// open, so both building the texts and replacing them are covered.
TEST_F(SetupSheet, KeyedTextsFollowTheLanguageAndTheOptionLabelsStayEnglish)
{
    setLanguage(AppLanguageCode::ru);
    openSheet(GameMode::x01);
    EXPECT_EQ(sheet().windowTitle(), QStringLiteral("Новая игра"));
    EXPECT_EQ(find<QPushButton>("cancelButton")->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(find<QPushButton>("startButton")->text(), QStringLiteral("Начать матч"));
    EXPECT_EQ(find<QLabel>("playersCount")->text(), QStringLiteral("2 игроков"));
    EXPECT_EQ(find<QLineEdit>("nameField")->placeholderText(), QStringLiteral("Добавить игрока"));
    // fullText() and not text(), because the text on the button itself may be cut to fit its
    // width.
    EXPECT_EQ(find<ElidingButton>("addBotButton")->fullText(), QStringLiteral("Добавить AI-бота"));
    EXPECT_EQ(find<ElidingButton>("bulkButton")->fullText(), QStringLiteral("Списком"));
    EXPECT_EQ(find<ElidingButton>("shuffleButton")->fullText(), QStringLiteral("Перемешать"));
    EXPECT_EQ(find<SetupStepper>("legsStepper")->labelText(), QStringLiteral("Легов до сета: 1"));
    EXPECT_EQ(find<QComboBox>("modePicker")->itemText(2), QStringLiteral("Киллер"));
    EXPECT_EQ(find<QComboBox>("outRulePicker")->currentText(), QStringLiteral("Double Out"));
    EXPECT_EQ(find<QCheckBox>("firstWinnerToggle")->text(), QStringLiteral("First-Winner Rule"));
    EXPECT_EQ(find<QComboBox>("botPicker")->itemText(0), QStringLiteral("Beginner (~35)"));

    // A cut button keeps its whole text as tooltip and accessible name.
    auto* bulk = find<ElidingButton>("bulkButton");
    EXPECT_EQ(bulk->accessibleName(), QStringLiteral("Списком"));
    EXPECT_EQ(bulk->toolTip(), QStringLiteral("Списком"));

    // The sheet is still open, so its texts have to change in place.
    setLanguage(AppLanguageCode::tr);
    EXPECT_EQ(find<QPushButton>("startButton")->text(), QStringLiteral("Maçı Başlat"));
    EXPECT_EQ(find<ElidingButton>("bulkButton")->fullText(), QStringLiteral("Bulk"));
    EXPECT_EQ(find<QLabel>("playersCount")->text(), QStringLiteral("2 oyuncular"));
}

TEST_F(SetupSheet, TheBotRowKeepsItsEnglishTextsAndCutsLongerOnesWithTheirWholeTextKept)
{
    const char* buttons[] = {"addPlayerButton", "addBotButton", "bulkButton", "shuffleButton"};
    openSheet(GameMode::x01);
    // Lets the pending layout run first, since the buttons' widths, and with them any cutting,
    // depend on it.
    QApplication::processEvents();
    for (const char* name : buttons) {
        auto* button = find<ElidingButton>(name);
        EXPECT_EQ(button->text(), button->fullText()) << name;
        EXPECT_EQ(button->x() + button->width() <= button->parentWidget()->width(), true) << name;
    }
    // Russian texts are longer than the card is wide: they are cut, never pushed out of it.
    setLanguage(AppLanguageCode::ru);
    QApplication::processEvents();
    int cut = 0;
    for (const char* name : buttons) {
        auto* button = find<ElidingButton>(name);
        EXPECT_LE(button->x() + button->width(), button->parentWidget()->width()) << name;
        if (button->text() != button->fullText()) {
            ++cut;
            // U+2026 is the single ellipsis character, not three dots.
            EXPECT_TRUE(button->text().endsWith(QChar(0x2026))) << name;
            EXPECT_EQ(button->accessibleName(), button->fullText()) << name;
        }
    }
    // Without this the loop would also pass if no text had been cut, and its checks on cut buttons
    // would never have run.
    EXPECT_GT(cut, 0);
    // The player's own row keeps its button whole and lets the field give way.
    EXPECT_EQ(find<ElidingButton>("addPlayerButton")->text(), QStringLiteral("Добавить игрока"));
}

TEST_F(SetupSheet, AddedPlayersAreScrolledIntoView)
{
    // Meant to be more rows than the list can show at once, so that a row added at the end needs
    // scrolling to be seen.
    storePlayers(30);
    openSheet(GameMode::x01);
    QApplication::processEvents();
    click("addBotButton");
    auto* list = find<SetupPlayerList>("playerList");
    // The thirty stored players take rows 0 to 29, so the new bot is row 30.
    const QRect last = list->visualRect(list->model()->index(30, 0));
    // It is enough that a part of the row shows; it need not be wholly in view.
    EXPECT_TRUE(list->viewport()->rect().intersects(last));
}

// Goes through all modes, because each shows options of its own and hidden controls are passed
// over.
TEST_F(SetupSheet, EveryControlHasAnAccessibleName)
{
    openSheet(GameMode::x01);
    // Opens the bulk editor, so that it and its import button are visible and get checked too.
    click("bulkButton");
    // Keeps the test from passing because the filter let nothing through. A control shown in
    // several modes counts once for each: at least 3 + 11 = 14 per mode, and over six modes more
    // than 84.
    int checked = 0;
    for (const GameMode mode : allCases<GameMode>()) {
        auto* picker = find<QComboBox>("modePicker");
        // The items carry the mode's number as their data, so the mode is found by that and not by
        // its text.
        picker->setCurrentIndex(picker->findData(static_cast<int>(mode)));
        const QList<QWidget*> controls = sheet().findChildren<QWidget*>();
        for (QWidget* widget : controls) {
            const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)
                                 || qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)
                                 || qobject_cast<QListView*>(widget);
            if (!control || !widget->isVisible()) continue;
            // The combo boxes' own inner line edits and views are not controls of ours.
            if (widget->objectName().isEmpty() && !qobject_cast<QAbstractButton*>(widget)) continue;
            EXPECT_FALSE(widget->accessibleName().isEmpty())
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
            ++checked;
        }
    }
    // Mode picker, cancel, start, the players card's eleven and each mode's own, six times.
    EXPECT_GT(checked, 6 * 14);
}

} // namespace
} // namespace oxbeam::testing
