/*
 * Shows the stored matches in a list and carries out what the user does to a row. Changes of
 * matches, settings or theme go through the refresher, which ends in refresh(): that restyles the
 * delegate and syncs the model with the store. In the other direction, the delegate's signals and
 * the keyboard shortcuts both lead to openMatch and deleteMatch, which take the match's id as text
 * and look the match up by it, never by row number.
 */
#include "Features/History/DesktopHistoryView.h"

#include "AppContext.h"
#include "DesignSystem/AppPaletteEnvironment.h"
#include "Features/Common/LibraryFrame.h"
#include "Features/History/HistoryListView.h"
#include "Features/History/HistoryRowLayout.h"
#include "Features/History/MatchHistoryDelegate.h"
#include "Features/History/MatchHistoryModel.h"
#include "Repositories/DesktopDataStore.h"
#include "Resources/L10n.h"

#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace oxbeam {

namespace {

constexpr int padding = LibraryFrame::padding;

} // namespace

DesktopHistoryView::DesktopHistoryView(AppContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("desktopHistoryView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    model_ = new MatchHistoryModel(this);
    delegate_ = new MatchHistoryDelegate(this);
    list_ = new HistoryListView(this);
    list_->setObjectName(QStringLiteral("historyList"));
    list_->setModel(model_);
    list_->setItemDelegate(delegate_);
    // Lets the view measure one row and use that size for the others. This holds because the row
    // height depends on fonts and constants only, not on the match; a row of variable height would
    // need this turned off.
    list_->setUniformItemSizes(true);
    // Nothing is ever selected; the keyboard actions go by the view's current index instead.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->verticalScrollBar()->setSingleStep(24);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setFrameShape(QFrame::NoFrame);
    // Without tracking, move events come only while a button is held, and the painted buttons
    // couldn't show the pointer over them.
    list_->setMouseTracking(true);
    list_->viewport()->setAttribute(Qt::WA_Hover);
    // The screen paints the background; the rows keep the frame's padding (each row carries
    // the 10 points below it, so the bottom margin is that much smaller).
    list_->setAutoFillBackground(false);
    list_->viewport()->setAutoFillBackground(false);
    // With a padding of 24 and a row gap of 10 the bottom margin is 14; the last row's own gap
    // brings the space below its card back to 24.
    list_->setPadding(QMargins(padding, padding, padding, padding - HistoryRowLayout::rowGap));
    list_->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(list_);

    connect(delegate_, &MatchHistoryDelegate::openClicked, this, &DesktopHistoryView::openMatch);
    connect(delegate_, &MatchHistoryDelegate::deleteClicked, this, &DesktopHistoryView::deleteMatch);

    // The keyboard reaches the painted buttons too: Return opens the current row, Delete deletes it.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // WidgetShortcut limits the key to the moments when the list itself has the focus, so
        // Return elsewhere in the window is left alone.
        connect(new QShortcut(key, list_, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated, this,
                [this] { openMatch(currentMatchId()); });
    }
    connect(new QShortcut(QKeySequence(QKeySequence::Delete), list_, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, [this] { deleteMatch(currentMatchId()); });

    // The three signals share one path: after a theme change the model is synced too, and finds
    // nothing to report if the matches and the language are the same.
    const auto markStale = [this] { refresher_.markStale(); };
    connect(&context_, &AppContext::matchesChanged, this, markStale);
    connect(&context_, &AppContext::settingsChanged, this, markStale);
    connect(&context_, &AppContext::themeChanged, this, markStale);
}

DesktopHistoryView::~DesktopHistoryView() = default;

void DesktopHistoryView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The refresher starts stale, so the first show event is what fills the list.
    refresher_.showing();
}

void DesktopHistoryView::refresh()
{
    restyle();
    model_->sync(context_.store().matches(), context_.language());
    list_->setAccessibleName(L10n::text("match_history", context_.language()));
    list_->setAccessibleDescription(QStringLiteral("Open (Return), %1 (Delete)")
                                        .arg(L10n::text("delete", context_.language())));
}

void DesktopHistoryView::restyle()
{
    // Refreshes come for changed matches as well, so an unchanged palette ends here without a
    // repaint. styledPalette_ is empty until the first call, which therefore always hands the
    // delegate its palette.
    const AppPalette palette = appPalette(this);
    if (styledPalette_ == palette) return;
    styledPalette_ = palette;
    delegate_->setPalette(palette);
    // The delegate doesn't tell the view about a new palette, so the rows have to be repainted
    // explicitly; update() then covers the background around them.
    list_->viewport()->update();
    update();
}

void DesktopHistoryView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), appPalette(this).primaryBackground);
}

QString DesktopHistoryView::currentMatchId() const
{
    // With no current row the result is an empty string, which openMatch and deleteMatch receive
    // like any other id.
    const QModelIndex current = list_->currentIndex();
    return current.isValid() ? current.data(MatchHistoryModel::IdRole).toString() : QString();
}

void DesktopHistoryView::openMatch(const QString& matchId)
{
    // Text that isn't a valid id, or a click before the callback has been set, does nothing.
    const std::optional<Uuid> id = Uuid::fromString(matchId.toStdString());
    if (!id || !onOpenMatch_) return;
    const auto& matches = context_.store().matches();
    const auto found = std::find_if(matches.begin(), matches.end(),
                                    [&](const MatchStateSnapshot& match) { return match.id == *id; });
    // The match may have left the store since the row was painted.
    if (found == matches.end()) return;
    // A copy: the root view may change the store before it is done with the match.
    const MatchStateSnapshot match = *found;
    onOpenMatch_(match);
}

void DesktopHistoryView::deleteMatch(const QString& matchId)
{
    const std::optional<Uuid> id = Uuid::fromString(matchId.toStdString());
    if (!id) return;
    // After the click has been handled: the row goes from the model that is delivering it.
    QTimer::singleShot(0, this, [this, id = *id] { context_.store().deleteMatch(id); });
}

} // namespace oxbeam
