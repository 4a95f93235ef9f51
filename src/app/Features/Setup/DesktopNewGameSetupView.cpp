/*
 * Builds the new-game sheet and keeps its widgets in step with one setup state. The constructor
 * creates the widgets first, then fills the state from the stored settings and players, and last
 * runs the refresh methods that copy the state into the widgets. After that a user's change
 * travels from a widget's signal into the state, and a refresh shows whatever depends on it.
 * Actions that change who plays go through setSelection, so the list, the count and the Start
 * button are updated together. Changes reported by the context rerun the matching refresh while
 * the sheet is open.
 */
#include "Features/Setup/DesktopNewGameSetupView.h"

#include "AppContext.h"
#include "DesignSystem/DartsCard.h"
#include "DesignSystem/ButtonStyles.h"
#include "DesignSystem/SegmentedPicker.h"
#include "DesignSystem/TextStyle.h"
#include "Features/Setup/ElidingButton.h"
#include "Features/Setup/NewPlayerProfiles.h"
#include "Features/Setup/SetupPlayerDelegate.h"
#include "Features/Setup/SetupPlayerList.h"
#include "Features/Setup/SetupPlayerListModel.h"
#include "Features/Setup/SetupStepper.h"
#include "Features/Setup/SetupTexts.h"
#include "Models/EnumText.h"
#include "Repositories/DesktopDataStore.h"
#include "Resources/L10n.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace oxbeam {

namespace {

// One inset shared by the header, the row of cards, the options column and the footer, so that
// their edges line up.
constexpr int defaultPadding = 16;

// Returns the button as its own type, since callers that ask for an ElidingButton later need its
// setFullText. A push button inside a dialog is auto-default unless told otherwise, so buttons of
// this sheet should be made here.
template <class Button = QPushButton>
Button* plainButton(const QString& objectName, QWidget* parent)
{
    auto* button = new Button(parent);
    button->setObjectName(objectName);
    // Return in the name field adds a player; no button of the sheet may take it as well.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Keeps the accessible name equal to the visible text, so that a screen reader follows a change of
// language too.
void setTextAndName(QAbstractButton* button, const QString& text)
{
    button->setText(text);
    button->setAccessibleName(text);
}

// A picker of every case of an enumeration, in declaration order, labelled by `label`.
template <TextEnum E>
QComboBox* enumPicker(const QString& objectName, QString (*label)(E), QWidget* parent)
{
    // The enumeration value is kept as the item's data, and showChoice and choiceOf go by that
    // data, not by the item's position. The label function takes no language, so these items are
    // named once here and refreshTexts leaves them alone.
    auto* picker = new QComboBox(parent);
    picker->setObjectName(objectName);
    for (const E value : allCases<E>()) picker->addItem(label(value), static_cast<int>(value));
    return picker;
}

template <TextEnum E>
void showChoice(QComboBox* picker, E value)
{
    // The value comes from the state, so its change must not be reported back as a user's choice.
    // A value without an item makes findData return -1, which leaves the picker with nothing
    // chosen.
    const QSignalBlocker blocker(picker);
    picker->setCurrentIndex(picker->findData(static_cast<int>(value)));
}

template <TextEnum E>
E choiceOf(QComboBox* picker, int index)
{
    // The index must be that of an item. For -1 the data is an invalid variant, which toInt turns
    // into 0, and that would pass for the enumerator numbered 0; the handlers therefore test the
    // index first.
    return static_cast<E>(picker->itemData(index).toInt());
}

int comboWidthFor(const QComboBox* combo, const QString& text)
{
    // The text's width alone is too little, because the frame and the arrow take room as well. The
    // style adds them for the current platform, so the result depends on the style and font in
    // force at the time of the call.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.currentText = text;
    const QSize content(combo->fontMetrics().horizontalAdvance(text), combo->fontMetrics().height());
    return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, combo).width();
}

// A margin-free container for one mode's options: hiding it hides the whole group, and its rows
// line up with those outside it. Callers add rows through layout().
QWidget* column(QWidget* parent, int spacing)
{
    auto* widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return widget;
}

} // namespace

// The context, clock, id generator and random source are held by reference, so they must outlive
// the sheet. Passing other ones in makes ids, times and shuffles predictable.
DesktopNewGameSetupView::DesktopNewGameSetupView(AppContext& context, std::optional<GameMode> initialMode,
                                                 QWidget* parent, const Clock& clock, UuidGenerator& ids,
                                                 RandomSource& random)
    : QDialog(parent), context_(context), clock_(clock), ids_(ids), random_(random)
{
    setObjectName(QStringLiteral("newGameSheet"));
    setFixedSize(sheetWidth, sheetHeight);
    setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(divider());

    auto* cards = new QWidget(this);
    auto* row = new QHBoxLayout(cards);
    row->setContentsMargins(defaultPadding, defaultPadding, defaultPadding, defaultPadding);
    row->setSpacing(20);
    // The options card keeps its fixed width, while the stretch of 1 on the next line gives the
    // players card the width that is left.
    row->addWidget(buildOptions());
    row->addWidget(buildPlayers(), 1);
    layout->addWidget(cards, 1);

    layout->addWidget(divider());
    layout->addWidget(buildFooter());

    const DesktopDataStore& store = context_.store();
    // This must come before the refreshes below, which copy the state into the widgets. The state
    // passed in still holds its defaults, and initialMode may be empty when the caller asks for no
    // particular mode.
    state_ = appearedSetupState(state_, initialMode, store.settings(), store.players());

    connect(&context_, &AppContext::playersChanged, this, &DesktopNewGameSetupView::refreshPlayers);
    // A settings change rewrites the texts but does not fill the state again, so choices already
    // made on the open sheet are kept.
    connect(&context_, &AppContext::settingsChanged, this, &DesktopNewGameSetupView::refreshTexts);
    connect(&context_, &AppContext::themeChanged, this, &DesktopNewGameSetupView::restyle);

    // The model has no rows yet at this point. This call ends with refreshOptions and
    // refreshSelection, and refreshPlayers then loads the rows and applies the selection to them.
    refreshTexts();
    refreshPlayers();
    restyle();
}

DesktopNewGameSetupView::~DesktopNewGameSetupView() = default;

// --- Building.

QWidget* DesktopNewGameSetupView::buildHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(defaultPadding, defaultPadding, defaultPadding, defaultPadding);
    title_ = new QLabel(header);
    title_->setObjectName(QStringLiteral("sheetTitle"));
    title_->setFont(textStyleFont(TextStyle::title2, QFont::Bold));
    cancel_ = plainButton(QStringLiteral("cancelButton"), header);
    cancel_->setFlat(true);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(title_);
    row->addStretch(1);
    row->addWidget(cancel_);
    return header;
}

// Each line is remembered in dividers_, because its colour comes from the palette and restyle has
// to set it again whenever the theme changes.
QFrame* DesktopNewGameSetupView::divider()
{
    auto* line = new QFrame(this);
    line->setFixedHeight(1);
    dividers_.push_back(line);
    return line;
}

// The label is handed back through the reference because its text is set later, in refreshTexts.
// The control must already have a parent: the row is created in that parent and then takes the
// control over.
QWidget* DesktopNewGameSetupView::labelled(QLabel*& label, QWidget* control)
{
    auto* row = new QWidget(control->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    label = new QLabel(row);
    control->setParent(row);
    layout->addWidget(label);
    layout->addWidget(control, 1);
    return row;
}

QWidget* DesktopNewGameSetupView::buildOptions()
{
    optionsScroll_ = new QScrollArea(this);
    optionsScroll_->setObjectName(QStringLiteral("optionsArea"));
    // optionsWidth counts the card's margins, so they are taken off on both sides: the area gets
    // 340 less twice the margin, and the finished card is 340 wide.
    optionsScroll_->setFixedWidth(optionsWidth - 2 * DartsCard::margin);
    // The content follows the viewport's width, and with the horizontal bar switched off below,
    // options that do not fit can be reached by scrolling down only.
    optionsScroll_->setWidgetResizable(true);
    optionsScroll_->setFrameShape(QFrame::NoFrame);
    optionsScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    optionsScroll_->viewport()->setAutoFillBackground(false);

    auto* content = new QWidget(optionsScroll_);
    content->setAutoFillBackground(false);
    auto* options = new QVBoxLayout(content);
    options->setContentsMargins(defaultPadding, defaultPadding, defaultPadding, defaultPadding);
    options->setSpacing(14);

    modePicker_ = new QComboBox(content);
    modePicker_->setObjectName(QStringLiteral("modePicker"));
    // The items start without text, as the mode titles are translated; refreshTexts fills them in.
    // The data is needed from the start, since the handler and refreshOptions find the mode by it.
    for (const GameMode mode : allCases<GameMode>()) modePicker_->addItem(QString(), static_cast<int>(mode));
    options->addWidget(labelled(modeLabel_, modePicker_));
    // Connect after the items are added. The first item put into an empty combo box becomes
    // current and is signalled, and the handler would then call refreshOptions while the option
    // groups are still null.
    connect(modePicker_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        state_.gameMode = choiceOf<GameMode>(modePicker_, index);
        // The mode decides which group of options is visible and also how many players are enough,
        // so the Start button has to be judged again as well.
        refreshOptions();
        refreshSelection();
    });

    // x01.
    x01Options_ = column(content, 14);
    x01Options_->setObjectName(QStringLiteral("x01Options"));
    QStringList startingScores;
    // The labels follow the order of x01StartingScores, so a segment's index is also the index of
    // its score in that array. Both the handler below and refreshOptions rely on this.
    for (const std::int64_t score : x01StartingScores) startingScores << QString::number(score);
    startingScore_ = new SegmentedPicker(startingScores, x01Options_);
    startingScore_->setObjectName(QStringLiteral("startingScorePicker"));
    startingScore_->setSegmentFocusPolicy(Qt::TabFocus);
    x01Options_->layout()->addWidget(labelled(startingScoreLabel_, startingScore_));
    connect(startingScore_, &SegmentedPicker::chosen, this, [this](int index) {
        state_.x01StartingScore = x01StartingScores[index];
        // Shows the choice again from the state, so that the marked segment and the stored score
        // agree.
        refreshOptions();
    });
    inRule_ = enumPicker<X01InRule>(QStringLiteral("inRulePicker"), &SetupTexts::inRuleLabel, x01Options_);
    x01Options_->layout()->addWidget(labelled(inRuleLabel_, inRule_));
    connect(inRule_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 means that nothing is chosen; the state then keeps its last rule. The
        // other rule pickers are handled in the same way.
        if (index >= 0) state_.x01InRule = choiceOf<X01InRule>(inRule_, index);
    });
    outRule_ = enumPicker<X01OutRule>(QStringLiteral("outRulePicker"), &SetupTexts::outRuleLabel, x01Options_);
    x01Options_->layout()->addWidget(labelled(outRuleLabel_, outRule_));
    connect(outRule_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) state_.x01OutRule = choiceOf<X01OutRule>(outRule_, index);
    });
    // No title is given here because this one and the sets title are translated and come from
    // refreshTexts. The steppers of the other modes have fixed titles, set where they are built.
    legs_ = new SetupStepper(legsToWinRange, x01Options_);
    legs_->setObjectName(QStringLiteral("legsStepper"));
    x01Options_->layout()->addWidget(legs_);
    connect(legs_, &SetupStepper::valueStepped, this, [this](std::int64_t value) { state_.legsToWin = value; });
    sets_ = new SetupStepper(setsToWinRange, x01Options_);
    sets_->setObjectName(QStringLiteral("setsStepper"));
    x01Options_->layout()->addWidget(sets_);
    connect(sets_, &SetupStepper::valueStepped, this, [this](std::int64_t value) { state_.setsToWin = value; });
    firstWinner_ = new QCheckBox(x01Options_);
    firstWinner_->setObjectName(QStringLiteral("firstWinnerToggle"));
    // This text is the same in every language, so setting it once is enough.
    setTextAndName(firstWinner_, QStringLiteral("First-Winner Rule"));
    x01Options_->layout()->addWidget(firstWinner_);
    // The toggled signal also follows a setChecked from code that changes the box, which is why
    // refreshOptions blocks the signals of the check boxes while it writes to them.
    connect(firstWinner_, &QCheckBox::toggled, this, [this](bool on) { state_.firstWinnerRule = on; });
    options->addWidget(x01Options_);

    // Cricket.
    cricketOptions_ = column(content, 14);
    cricketOptions_->setObjectName(QStringLiteral("cricketOptions"));
    // Like the other groups, this one exists from the start whatever the mode is. Its choice lives
    // in state_, so switching to another mode and back does not lose it.
    variant_ = enumPicker<CricketVariant>(QStringLiteral("variantPicker"), &SetupTexts::cricketVariantLabel,
                                          cricketOptions_);
    cricketOptions_->layout()->addWidget(labelled(variantLabel_, variant_));
    connect(variant_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) state_.cricketVariant = choiceOf<CricketVariant>(variant_, index);
    });
    options->addWidget(cricketOptions_);

    // Killer.
    killerOptions_ = column(content, 14);
    killerOptions_->setObjectName(QStringLiteral("killerOptions"));
    killerLives_ = new SetupStepper(killerLivesRange, killerOptions_);
    killerLives_->setObjectName(QStringLiteral("killerLivesStepper"));
    killerLives_->setTitle(QStringLiteral("Lives"));
    killerOptions_->layout()->addWidget(killerLives_);
    // Nothing else on the sheet depends on the number of lives, so storing it is enough and no
    // refresh follows.
    connect(killerLives_, &SetupStepper::valueStepped, this, [this](std::int64_t value) { state_.killerLives = value; });
    options->addWidget(killerOptions_);

    // Around the clock.
    atcOptions_ = column(content, 14);
    atcOptions_->setObjectName(QStringLiteral("aroundTheClockOptions"));
    includeBull_ = new QCheckBox(atcOptions_);
    includeBull_->setObjectName(QStringLiteral("includeBullToggle"));
    setTextAndName(includeBull_, QStringLiteral("Include Bull (25)"));
    atcOptions_->layout()->addWidget(includeBull_);
    connect(includeBull_, &QCheckBox::toggled, this, [this](bool on) { state_.atcIncludeBull = on; });
    // Filled inside enumPicker and connected afterwards, so the first item becoming current does
    // not overwrite the rule in the state.
    hitRule_ = enumPicker<AroundTheClockHitRule>(QStringLiteral("hitRulePicker"), &SetupTexts::hitRuleLabel,
                                                 atcOptions_);
    atcOptions_->layout()->addWidget(labelled(hitRuleLabel_, hitRule_));
    connect(hitRule_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) state_.atcHitRule = choiceOf<AroundTheClockHitRule>(hitRule_, index);
    });
    options->addWidget(atcOptions_);

    // Count up.
    countUpOptions_ = column(content, 14);
    countUpOptions_->setObjectName(QStringLiteral("countUpOptions"));
    countUpRounds_ = new SetupStepper(countUpRoundsRange, countUpOptions_);
    countUpRounds_->setObjectName(QStringLiteral("countUpRoundsStepper"));
    countUpRounds_->setTitle(QStringLiteral("Rounds"));
    countUpOptions_->layout()->addWidget(countUpRounds_);
    connect(countUpRounds_, &SetupStepper::valueStepped, this,
            [this](std::int64_t value) { state_.countUpRounds = value; });
    options->addWidget(countUpOptions_);

    // Shanghai.
    shanghaiOptions_ = column(content, 14);
    shanghaiOptions_->setObjectName(QStringLiteral("shanghaiOptions"));
    shanghaiRounds_ = new SetupStepper(shanghaiRoundsRange, shanghaiOptions_);
    shanghaiRounds_->setObjectName(QStringLiteral("shanghaiRoundsStepper"));
    shanghaiRounds_->setTitle(QStringLiteral("Rounds"));
    shanghaiOptions_->layout()->addWidget(shanghaiRounds_);
    connect(shanghaiRounds_, &SetupStepper::valueStepped, this,
            [this](std::int64_t value) { state_.shanghaiRounds = value; });
    instantWin_ = new QCheckBox(shanghaiOptions_);
    instantWin_->setObjectName(QStringLiteral("instantWinToggle"));
    setTextAndName(instantWin_, QStringLiteral("Instant Shanghai Win"));
    shanghaiOptions_->layout()->addWidget(instantWin_);
    connect(instantWin_, &QCheckBox::toggled, this, [this](bool on) { state_.shanghaiInstantWin = on; });
    options->addWidget(shanghaiOptions_);

    // Takes up the spare height, so that a short group stays at the top instead of being spread
    // over the card.
    options->addStretch(1);
    // The content's layout must be in place before this call. The scroll area becomes the
    // content's owner here and switches its background fill on, so the fill is cleared once more
    // afterwards.
    optionsScroll_->setWidget(content);
    // The scroll area paints the content's background unless told not to; the card shows through.
    content->setAutoFillBackground(false);

    optionsCard_ = dartsCard(optionsScroll_, false, std::nullopt, this);
    optionsCard_->setObjectName(QStringLiteral("optionsCard"));
    return optionsCard_;
}

QWidget* DesktopNewGameSetupView::buildPlayers()
{
    auto* content = new QWidget(this);
    auto* players = new QVBoxLayout(content);
    players->setContentsMargins(0, 0, 0, 0);
    players->setSpacing(12);

    auto* addRow = new QHBoxLayout;
    addRow->setSpacing(8);
    nameField_ = new QLineEdit(content);
    nameField_->setObjectName(QStringLiteral("nameField"));
    nameField_->setClearButtonEnabled(false);
    // Return and the Add button lead to the same slot, so both trim the name and ignore an empty
    // one alike.
    connect(nameField_, &QLineEdit::returnPressed, this, &DesktopNewGameSetupView::addHuman);
    addPlayer_ = plainButton<ElidingButton>(QStringLiteral("addPlayerButton"), content);
    // The field gives way to its button, not the other way round.
    addPlayer_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    connect(addPlayer_, &QPushButton::clicked, this, &DesktopNewGameSetupView::addHuman);
    addRow->addWidget(nameField_, 1);
    addRow->addWidget(addPlayer_);
    players->addLayout(addRow);

    auto* botRow = new QHBoxLayout;
    botRow->setSpacing(4);
    botRow->setContentsMargins(0, 0, 0, 0);
    botPicker_ = new QComboBox(content);
    botPicker_->setObjectName(QStringLiteral("botPicker"));
    botPicker_->setAccessibleName(QStringLiteral("Bot"));
    botPicker_->setToolTip(QStringLiteral("Bot"));
    for (const BotDifficulty difficulty : allCases<BotDifficulty>()) {
        botPicker_->addItem(SetupTexts::botPickerItem(difficulty), static_cast<int>(difficulty));
    }
    // As wide as a middling item, to leave the row's buttons room; the longest is cut a little
    // in the closed picker, never in its list.
    botPicker_->setFixedWidth(comboWidthFor(botPicker_, SetupTexts::botPickerItem(BotDifficulty::master)));
    // Connected once the items are in, because the first one becoming current would otherwise
    // replace the default difficulty in the state.
    connect(botPicker_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) state_.botDifficulty = choiceOf<BotDifficulty>(botPicker_, index);
    });
    addBot_ = plainButton<ElidingButton>(QStringLiteral("addBotButton"), content);
    connect(addBot_, &QPushButton::clicked, this, &DesktopNewGameSetupView::addBot);
    bulk_ = plainButton<ElidingButton>(QStringLiteral("bulkButton"), content);
    connect(bulk_, &QPushButton::clicked, this, &DesktopNewGameSetupView::toggleBulkAdd);
    shuffle_ = plainButton<ElidingButton>(QStringLiteral("shuffleButton"), content);
    connect(shuffle_, &QPushButton::clicked, this, &DesktopNewGameSetupView::shuffleOrder);
    botRow->addWidget(botPicker_);
    botRow->addWidget(addBot_);
    botRow->addWidget(bulk_);
    // Pushes the shuffle button to the right edge, apart from the buttons that add players.
    botRow->addStretch(1);
    botRow->addWidget(shuffle_);
    players->addLayout(botRow);

    bulkPanel_ = new QWidget(content);
    bulkPanel_->setObjectName(QStringLiteral("bulkPanel"));
    auto* bulk = new QVBoxLayout(bulkPanel_);
    bulk->setContentsMargins(0, 0, 0, 0);
    bulk->setSpacing(6);
    bulkEditor_ = new QPlainTextEdit(bulkPanel_);
    bulkEditor_->setObjectName(QStringLiteral("bulkEditor"));
    bulkEditor_->setFont(textStyleFont(TextStyle::caption));
    bulkEditor_->setFixedHeight(68);
    // Tab moves on to the next control instead of typing a tab into the list of names, so the
    // keyboard can leave the editor.
    bulkEditor_->setTabChangesFocus(true);
    bulk->addWidget(bulkEditor_);
    auto* bulkFooter = new QHBoxLayout;
    bulkHint_ = new QLabel(bulkPanel_);
    bulkHint_->setFont(textStyleFont(TextStyle::caption2));
    importNames_ = plainButton(QStringLiteral("importNamesButton"), bulkPanel_);
    connect(importNames_, &QPushButton::clicked, this, &DesktopNewGameSetupView::addBulkHumans);
    bulkFooter->addWidget(bulkHint_);
    bulkFooter->addStretch(1);
    bulkFooter->addWidget(importNames_);
    bulk->addLayout(bulkFooter);
    // Matches showBulkAdd_, which starts as false. The flag and the panel have to change together,
    // as toggleBulkAdd and addBulkHumans do.
    bulkPanel_->setVisible(false);
    players->addWidget(bulkPanel_);

    playersModel_ = new SetupPlayerListModel(this);
    playerList_ = new SetupPlayerList(content);
    playerList_->setObjectName(QStringLiteral("playerList"));
    playerList_->setModel(playersModel_);
    // A view does not take ownership of its delegate or its model, so each gets a parent that
    // deletes it: the list for the delegate, the sheet for the model.
    playerList_->setItemDelegate(new SetupPlayerDelegate(playerList_));
    // The list reports just the row. Who is chosen is kept in state_.selectedIds and comes back to
    // the model through setChosen.
    connect(playerList_, &SetupPlayerList::rowToggled, this, &DesktopNewGameSetupView::togglePlayer);
    // The list takes the height that is left, so it shrinks when the bulk panel opens above it and
    // the sheet keeps its fixed size.
    players->addWidget(playerList_, 1);

    playersCard_ = dartsCard(content, false, std::nullopt, this);
    playersCard_->setObjectName(QStringLiteral("playersCard"));
    return playersCard_;
}

QWidget* DesktopNewGameSetupView::buildFooter()
{
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(defaultPadding, defaultPadding, defaultPadding, defaultPadding);
    playersCount_ = new QLabel(footer);
    playersCount_->setObjectName(QStringLiteral("playersCount"));
    // Whether the button can be pressed is decided in refreshSelection, from the mode and the
    // number of chosen players.
    start_ = plainButton(QStringLiteral("startButton"), footer);
    connect(start_, &QPushButton::clicked, this, &DesktopNewGameSetupView::startMatch);
    row->addWidget(playersCount_);
    row->addStretch(1);
    row->addWidget(start_);
    return footer;
}

// --- Actions.

void DesktopNewGameSetupView::addHuman()
{
    const auto name = trimmedPlayerName(nameField_->text());
    // Without a usable name nothing is stored or selected, and the text stays in the field.
    if (!name) return;
    const PlayerProfile player = newHumanProfile(ids_.next(), *name, clock_.now());
    // The player is stored before being selected, since setupMatch later receives the selected ids
    // together with the store's players.
    context_.store().upsertPlayer(player);
    std::vector<Uuid> selected = state_.selectedIds;
    // The order of the ids is the throwing order, so a newcomer goes last: A, B becomes A, B, C.
    selected.push_back(player.id);
    setSelection(std::move(selected));
    nameField_->clear();
    showPlayer(player.id);
}

void DesktopNewGameSetupView::addBot()
{
    // The difficulty is read from the state, which the picker's handler keeps current. Each press
    // takes another id, so pressing twice with the same difficulty asks for two bots.
    const PlayerProfile bot = newBotProfile(ids_.next(), state_.botDifficulty, clock_.now());
    context_.store().upsertPlayer(bot);
    std::vector<Uuid> selected = state_.selectedIds;
    selected.push_back(bot.id);
    setSelection(std::move(selected));
    showPlayer(bot.id);
}

void DesktopNewGameSetupView::addBulkHumans()
{
    // The selection is built in a copy and set once after the loop, so the list, count and Start
    // button are not refreshed with a half-finished selection for every name.
    std::vector<Uuid> selected = state_.selectedIds;
    std::optional<Uuid> last;
    for (std::string& name : bulkPlayerNames(bulkEditor_->toPlainText())) {
        const PlayerProfile player = newHumanProfile(ids_.next(), std::move(name), clock_.now());
        context_.store().upsertPlayer(player);
        // An id must stand in the selection once, or the same player would be counted and would
        // throw twice.
        if (std::find(selected.begin(), selected.end(), player.id) == selected.end()) selected.push_back(player.id);
        last = player.id;
    }
    setSelection(std::move(selected));
    // The list scrolls to the last player added. When the text yields no names there is none: the
    // selection stays as it was, but the editor is still cleared and the panel closed.
    if (last) showPlayer(*last);
    bulkEditor_->clear();
    showBulkAdd_ = false;
    bulkPanel_->setVisible(false);
}

void DesktopNewGameSetupView::toggleBulkAdd()
{
    // Closing the panel this way keeps the typed text for the next opening; it is cleared after an
    // import. Opening moves the focus to the editor so that typing can start at once.
    showBulkAdd_ = !showBulkAdd_;
    bulkPanel_->setVisible(showBulkAdd_);
    if (showBulkAdd_) bulkEditor_->setFocus();
}

void DesktopNewGameSetupView::shuffleOrder()
{
    // Only the throwing order changes, not who plays, so the count and the Start button come out
    // as before.
    std::vector<Uuid> selected = state_.selectedIds;
    random_.shuffle(selected);
    setSelection(std::move(selected));
}

void DesktopNewGameSetupView::togglePlayer(int row)
{
    // The model translates the row into an id, because the rows list all stored players and a row
    // number says nothing about a place in the selection. A row without a player is ignored.
    const auto id = playersModel_->playerId(row);
    if (!id) return;
    setSelection(toggledSelection(state_.selectedIds, *id));
}

void DesktopNewGameSetupView::startMatch()
{
    DesktopDataStore& store = context_.store();
    // The match gets its own id, and the generator is passed along as well for further ids. No
    // result means that no match can be made from this state; the sheet then stays open and
    // nothing is stored.
    const std::optional<MatchStateSnapshot> match =
        setupMatch(state_, store.players(), ids_.next(), clock_.now(), ids_, random_);
    if (!match) return;
    // Stored before the signal, so that a receiver of matchStarted can already find the match in
    // the store.
    store.upsertMatch(*match);
    // Closing may schedule this sheet's deletion; it stays alive until control returns to the
    // event loop, and nothing of it is used after the report.
    accept();
    emit matchStarted(*match);
}

// --- Showing.

void DesktopNewGameSetupView::setSelection(std::vector<Uuid> selectedIds)
{
    // The selection changes here for all actions of the sheet. Callers pass a changed copy, and
    // the refresh then brings the marks, the count and the Start button in line with it.
    state_.selectedIds = std::move(selectedIds);
    refreshSelection();
}

void DesktopNewGameSetupView::showPlayer(const Uuid& id)
{
    // The row is negative when the model does not hold the player, and the list then stays where
    // it is. A row already in view causes no scrolling.
    const int row = playersModel_->rowOf(id);
    if (row >= 0) playerList_->scrollTo(playersModel_->index(row));
}

// Runs at construction and after every settings change, so it must be repeatable: it sets texts on
// existing widgets and creates none.
void DesktopNewGameSetupView::refreshTexts()
{
    const AppLanguageCode lang = context_.language();
    setWindowTitle(L10n::text("new_game", lang));
    title_->setText(L10n::text("new_game", lang));
    setTextAndName(cancel_, L10n::text("cancel", lang));

    modeLabel_->setText(QStringLiteral("Mode"));
    modePicker_->setAccessibleName(QStringLiteral("Mode"));
    // The titles are replaced in place. Clearing and refilling the picker would lose the current
    // item and signal a change of mode that the user never made.
    for (int i = 0; i < modePicker_->count(); ++i) {
        modePicker_->setItemText(i, L10n::gameModeTitle(choiceOf<GameMode>(modePicker_, i), lang));
    }
    startingScoreLabel_->setText(QStringLiteral("Starting Score"));
    startingScore_->setAccessibleName(QStringLiteral("Starting Score"));
    inRuleLabel_->setText(QStringLiteral("In Rule"));
    inRule_->setAccessibleName(QStringLiteral("In Rule"));
    outRuleLabel_->setText(QStringLiteral("Out Rule"));
    outRule_->setAccessibleName(QStringLiteral("Out Rule"));
    legs_->setTitle(L10n::text("legs_to_win", lang));
    sets_->setTitle(L10n::text("sets_to_win", lang));
    variantLabel_->setText(QStringLiteral("Variant"));
    variant_->setAccessibleName(QStringLiteral("Variant"));
    hitRuleLabel_->setText(QStringLiteral("Hit Rule"));
    hitRule_->setAccessibleName(QStringLiteral("Hit Rule"));

    const QString addPlayer = L10n::text("add_player", lang);
    nameField_->setPlaceholderText(addPlayer);
    nameField_->setAccessibleName(addPlayer);
    // The button is given the whole text and not a shortened one, so that it has the full wording
    // to work from when its width changes.
    addPlayer_->setFullText(addPlayer);
    addBot_->setFullText(L10n::text("add_bot", lang));
    bulk_->setFullText(SetupTexts::bulkButton(lang));
    shuffle_->setFullText(L10n::text("shuffle_order", lang));
    bulkEditor_->setAccessibleName(SetupTexts::bulkHint(lang));
    bulkHint_->setText(SetupTexts::bulkHint(lang));
    setTextAndName(importNames_, SetupTexts::importNamesButton(lang));
    playerList_->setAccessibleName(L10n::text("all_players", lang));
    setTextAndName(start_, L10n::text("start_match", lang));

    refreshOptions();
    // The line with the number of players is translated too, so it has to be written again for the
    // new language.
    refreshSelection();
}

// Copies the state into the option widgets and never the other way. The mode's handler calls this
// method itself, so without the blocker a change of index made here would call back into it. The
// blocker ends with its block.
void DesktopNewGameSetupView::refreshOptions()
{
    {
        const QSignalBlocker blocker(modePicker_);
        modePicker_->setCurrentIndex(modePicker_->findData(static_cast<int>(state_.gameMode)));
    }
    // At most one group is visible, as the mode equals one value; a mode without a group here
    // shows no options. Hidden groups are still filled below, so they are right when they appear.
    x01Options_->setVisible(state_.gameMode == GameMode::x01);
    cricketOptions_->setVisible(state_.gameMode == GameMode::cricket);
    killerOptions_->setVisible(state_.gameMode == GameMode::killer);
    atcOptions_->setVisible(state_.gameMode == GameMode::aroundTheClock);
    countUpOptions_->setVisible(state_.gameMode == GameMode::countUp);
    shanghaiOptions_->setVisible(state_.gameMode == GameMode::shanghai);

    // A score that is none of the segments (from an earlier match) shows none chosen.
    const auto* score = std::find(std::begin(x01StartingScores), std::end(x01StartingScores), state_.x01StartingScore);
    // The distance from the start of the array is the segment's index: the first score gives 0,
    // the second gives 1.
    startingScore_->setCurrentIndex(score == std::end(x01StartingScores)
                                        ? -1
                                        : static_cast<int>(score - std::begin(x01StartingScores)));
    showChoice(inRule_, state_.x01InRule);
    showChoice(outRule_, state_.x01OutRule);
    legs_->setValue(state_.legsToWin);
    sets_->setValue(state_.setsToWin);
    showChoice(variant_, state_.cricketVariant);
    killerLives_->setValue(state_.killerLives);
    showChoice(hitRule_, state_.atcHitRule);
    countUpRounds_->setValue(state_.countUpRounds);
    shanghaiRounds_->setValue(state_.shanghaiRounds);
    // A check box signals whenever its state changes, even from code, so each is blocked while it
    // is set. The blocker lives for one pass of the loop and so covers just that box.
    for (auto [toggle, on] : {std::pair{firstWinner_, state_.firstWinnerRule},
                              std::pair{includeBull_, state_.atcIncludeBull},
                              std::pair{instantWin_, state_.shanghaiInstantWin}}) {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(on);
    }
    // The bot picker sits on the players card, but its value belongs to the same state and is
    // therefore shown from here.
    showChoice(botPicker_, state_.botDifficulty);
}

void DesktopNewGameSetupView::refreshPlayers()
{
    // The model takes all stored players, chosen or not. The selection is applied after the rows
    // are in, so that the marks are set against the new list.
    playersModel_->setPlayers(context_.store().players());
    refreshSelection();
}

// Called after anything this depends on changes: the selection, the stored players, the language
// of the count, or the mode, which affects whether the players are enough.
void DesktopNewGameSetupView::refreshSelection()
{
    playersModel_->setChosen(state_.selectedIds);
    const QString count = SetupTexts::playersCount(state_.selectedIds.size(), context_.language());
    playersCount_->setText(count);
    playersCount_->setAccessibleName(count);
    start_->setEnabled(enoughPlayers(state_.gameMode, state_.selectedIds.size()));
}

// Style sheets hold colours as plain text and do not follow the palette, so they are all built
// again here, at construction and on each change of theme.
void DesktopNewGameSetupView::restyle()
{
    const AppPalette& palette = context_.palette();
    for (QFrame* line : dividers_) {
        // HexArgb writes the alpha value as well. The shorter name() would drop it and draw a
        // translucent border colour as a solid line.
        line->setStyleSheet(QStringLiteral("background-color: %1; border: none;").arg(palette.border.name(QColor::HexArgb)));
    }
    // Works on a copy, so the palette's own text colour stays as it is. An alpha of 0.35 is about
    // 89 of 255, which makes the outline fainter than the text.
    QColor segmentBorder = palette.secondaryText;
    segmentBorder.setAlphaF(0.35f);
    startingScore_->restyle({.fill = palette.elevatedCard,
                             .text = palette.primaryText,
                             .outline = segmentBorder,
                             .chosen = palette.accent,
                             .hoverFill = {},
                             .verticalPadding = 4,
                             .horizontalPadding = 6});
    playersCount_->setStyleSheet(QStringLiteral("color: %1;").arg(palette.secondaryText.name()));
    bulkHint_->setStyleSheet(QStringLiteral("color: %1;").arg(palette.secondaryText.name()));
    bulkEditor_->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: %1; color: %2; border: none;"
                                              " border-radius: 8px; padding: 4px; }")
                                   .arg(palette.elevatedCard.name(), palette.primaryText.name()));
    // The players card's own buttons: compact bordered ones, so that its rows keep their texts.
    const QString compact = borderedButtonStyleSheet(palette, 4, 6);
    // Import and Start are left out of this loop, as they get the prominent style in the accent
    // colour below.
    for (QPushButton* button : {static_cast<QPushButton*>(addPlayer_), static_cast<QPushButton*>(addBot_),
                                static_cast<QPushButton*>(bulk_), static_cast<QPushButton*>(shuffle_)}) {
        button->setStyleSheet(compact);
        button->setFont(textStyleFont(TextStyle::callout));
    }
    start_->setStyleSheet(prominentButtonStyleSheet(palette.accent));
    importNames_->setStyleSheet(prominentButtonStyleSheet(palette.accent));
    // The rows are drawn by a delegate and the sheet's background by paintEvent, so no style sheet
    // repaints them; both must be asked to draw again in the new colours.
    playerList_->viewport()->update();
    update();
}

void DesktopNewGameSetupView::paintEvent(QPaintEvent*)
{
    // The colour is read from the palette at each painting, so a new theme needs no stored brush
    // to be replaced, just the update at the end of restyle.
    QPainter painter(this);
    painter.fillRect(rect(), context_.palette().primaryBackground);
}

} // namespace oxbeam
