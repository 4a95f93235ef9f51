/*
 * Shows the outcome of the store's last write as a strip with a retry button. The write state
 * stays in the store: refresh() reads it again on each lastWriteChanged and sets text and
 * visibility from it, while restyle() and paintEvent() take their colours from the context's
 * palette. The context is held by reference and must outlive the banner.
 */
#include "SaveFailureBanner.h"

#include "AppContext.h"
#include "DesignSystem/ButtonStyles.h"
#include "DesignSystem/TextStyle.h"
#include "Repositories/DesktopDataStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace oxbeam {

namespace {
// The error colour's stripe at the leading edge.
constexpr int stripeWidth = 4;
}

SaveFailureBanner::SaveFailureBanner(AppContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("saveFailureBanner"));
    setAccessibleName(QStringLiteral("Не удалось сохранить данные"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(8);

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("saveFailureText"));
    text_->setFont(textStyleFont(TextStyle::body, QFont::DemiBold));
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    button_ = new QPushButton(QStringLiteral("Сохранить снова"), this);
    button_->setObjectName(QStringLiteral("saveAgainButton"));
    button_->setAccessibleName(QStringLiteral("Сохранить снова"));
    button_->setCursor(Qt::PointingHandCursor);
    // A click here must not take the keys from the live screen's board.
    button_->setFocusPolicy(Qt::NoFocus);

    row->addWidget(text_, 1, Qt::AlignVCenter);
    row->addWidget(button_, 0, Qt::AlignVCenter);

    // The click only asks for a save; the banner does not hide itself here, since refresh() alone
    // decides that from the recorded state.
    connect(button_, &QPushButton::clicked, this, [this] { context_.store().saveAll(); });
    connect(&context_, &AppContext::lastWriteChanged, this, &SaveFailureBanner::refresh);
    connect(&context_, &AppContext::themeChanged, this, &SaveFailureBanner::restyle);
    // The signals report later changes only, so both are called once here to set the first colours
    // and to show a failure that happened before the banner existed.
    restyle();
    refresh();
}

QString SaveFailureBanner::message(const std::string& errorText)
{
    return QStringLiteral("Не удалось сохранить данные: ") + QString::fromStdString(errorText);
}

void SaveFailureBanner::refresh()
{
    const DataFileWriteState& state = context_.store().lastWrite();
    // After a successful write the old text stays in the label, unseen because the strip is
    // hidden; the next failure replaces it before the strip shows again.
    if (state.failed) text_->setText(message(state.errorText));
    setVisible(state.failed);
}

void SaveFailureBanner::restyle()
{
    const AppPalette& palette = context_.palette();
    text_->setStyleSheet(QStringLiteral("color: %1;").arg(palette.primaryText.name()));
    button_->setStyleSheet(prominentButtonStyleSheet(palette.error));
    // The style sheets cover just the label and the button; the background and stripe are painted
    // by hand and need their own repaint.
    update();
}

void SaveFailureBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const AppPalette& palette = context_.palette();
    painter.fillRect(rect(), palette.elevatedCard);
    // Painted after the card colour, which would otherwise cover it. The row's left margin of 16
    // keeps the text clear of the 4 pixel stripe.
    painter.fillRect(QRect(0, 0, stripeWidth, height()), palette.error);
}

} // namespace oxbeam
