/*
 * Shows the outcome of a finished match and offers the way home or a new match. The text side and
 * the colour side are kept apart: refresh() rewrites the wording when settings change, restyle()
 * the colours when the theme does, and the constructor runs both once to fill the empty widgets.
 * Going home is only a signal passed on, whereas playing again builds and stores the next match
 * before announcing it.
 */
#include "Features/Results/DesktopMatchResultsView.h"

#include "AppContext.h"
#include "DesignSystem/AppIcons.h"
#include "DesignSystem/ButtonStyles.h"
#include "DesignSystem/TextStyle.h"
#include "Features/Results/MatchResultsTexts.h"
#include "Features/Results/PlayAgainMatch.h"
#include "Repositories/DesktopDataStore.h"
#include "Resources/L10n.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace oxbeam {

DesktopMatchResultsView::DesktopMatchResultsView(AppContext& context, MatchStateSnapshot match, QWidget* parent,
                                                 const Clock& clock, UuidGenerator& ids, RandomSource& random)
    : QWidget(parent), context_(context), match_(std::move(match)), clock_(clock), ids_(ids), random_(random)
{
    setObjectName(QStringLiteral("resultsView"));

    // Centred in the whole area, padded 40 on every side.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(40, 40, 40, 40);
    // Equal stretches above and below the column share the spare height, which keeps the content
    // in the middle.
    outer->addStretch(1);
    auto* column = new QVBoxLayout;
    column->setSpacing(20);
    outer->addLayout(column);
    outer->addStretch(1);

    trophy_ = new QLabel(this);
    trophy_->setObjectName(QStringLiteral("trophy"));
    trophy_->setAccessibleName(QStringLiteral("Trophy"));
    trophy_->setFixedSize(trophySize, trophySize);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("winnerTitle"));
    title_->setFont(textStyleFont(TextStyle::largeTitle, QFont::Bold));
    title_->setAlignment(Qt::AlignCenter);
    // A long title breaks into lines instead of forcing the window wider.
    title_->setWordWrap(true);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("matchSummary"));
    summary_->setAlignment(Qt::AlignCenter);

    returnHome_ = new QPushButton(this);
    returnHome_->setObjectName(QStringLiteral("returnHomeButton"));
    playAgain_ = new QPushButton(this);
    playAgain_->setObjectName(QStringLiteral("playAgainButton"));
    for (QPushButton* button : {returnHome_, playAgain_}) {
        // Keeps a push button inside a dialog from becoming the one that Enter presses.
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(14);
    buttons->addStretch(1);
    buttons->addWidget(returnHome_);
    buttons->addWidget(playAgain_);
    buttons->addStretch(1);

    column->addWidget(trophy_, 0, Qt::AlignHCenter);
    column->addWidget(title_);
    column->addWidget(summary_);
    column->addLayout(buttons);

    // Raised last: the screen is replaced as soon as the root view hears it.
    connect(returnHome_, &QPushButton::clicked, this, &DesktopMatchResultsView::returnHome);
    connect(playAgain_, &QPushButton::clicked, this, &DesktopMatchResultsView::startPlayAgain);
    // Settings include the language, so all texts are fetched again. Both connections end by
    // themselves when this view is destroyed, although the context may live on.
    connect(&context_, &AppContext::settingsChanged, this, &DesktopMatchResultsView::refresh);
    connect(&context_, &AppContext::themeChanged, this, &DesktopMatchResultsView::restyle);
    refresh();
    restyle();
}

void DesktopMatchResultsView::startPlayAgain()
{
    DesktopDataStore& store = context_.store();
    // ids_.next() is evaluated before playAgainMatch() starts, so this id is drawn ahead of any
    // that the function takes from the same generator.
    const MatchStateSnapshot next = playAgainMatch(match_, store.players(), ids_.next(), clock_.now(), ids_, random_);
    // Stored before the signal goes out, so a listener that looks the match up finds it. The
    // signal stays last because its listener may replace this view, and no member is touched
    // afterwards.
    store.upsertMatch(next);
    emit playAgain(next);
}

void DesktopMatchResultsView::refresh()
{
    const AppLanguageCode lang = context_.language();
    title_->setText(MatchResultsTexts::winnerTitle(match_, lang));
    // Accessible names are copied from the visible text, so the two cannot drift apart when the
    // language changes.
    title_->setAccessibleName(title_->text());
    summary_->setText(MatchResultsTexts::summary(match_, lang));
    summary_->setAccessibleName(summary_->text());
    returnHome_->setText(L10n::text("return_home", lang));
    returnHome_->setAccessibleName(returnHome_->text());
    playAgain_->setText(L10n::text("play_again", lang));
    playAgain_->setAccessibleName(playAgain_->text());
}

void DesktopMatchResultsView::restyle()
{
    const AppPalette& palette = context_.palette();
    // The icon's colour is fixed in the pixmap, so a theme change needs a new one rather than a
    // style sheet. The device pixel ratio is passed so that the icon suits the screen's scale.
    trophy_->setPixmap(AppIcons::pixmap("trophy.fill", palette.warningGold, trophySize, devicePixelRatioF()));
    title_->setStyleSheet(QStringLiteral("color: %1;").arg(palette.primaryText.name()));
    summary_->setStyleSheet(QStringLiteral("color: %1;").arg(palette.secondaryText.name()));
    returnHome_->setStyleSheet(borderedButtonStyleSheet(palette));
    playAgain_->setStyleSheet(prominentButtonStyleSheet(palette.accent));
    // The background is no style sheet but is painted from the palette in paintEvent(), so it
    // needs its own repaint request.
    update();
}

void DesktopMatchResultsView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Covers the whole widget, margins included, before the child widgets are drawn on top.
    painter.fillRect(rect(), context_.palette().primaryBackground);
}

} // namespace oxbeam
