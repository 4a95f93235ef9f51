/*
 * Shows the updater's state as a strip and hands the click on its button straight back to the
 * updater. It keeps no update data of its own: the updater's three signals all lead to refresh(),
 * which reads the current values again and sets text, button, bar and visibility together. Colours
 * take a separate path, from the theme signal to restyle() and, for the background, paintEvent().
 */
#include "UpdateBanner.h"

#include "AppContext.h"
#include "DesignSystem/AppIconView.h"
#include "DesignSystem/AppIcons.h"
#include "DesignSystem/ButtonStyles.h"
#include "DesignSystem/TextStyle.h"
#include "Services/MacAppUpdater.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace oxbeam {

namespace {
// Scales the fraction to whole steps for the integer bar: 0.256 becomes 256.
constexpr int progressSteps = 1000;
}

UpdateBanner::UpdateBanner(AppContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("updateBanner"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(8);

    icon_ = new AppIconView(18, this);
    icon_->setObjectName(QStringLiteral("updateIcon"));
    text_ = new QLabel(this);
    text_->setFont(textStyleFont(TextStyle::body, QFont::DemiBold));
    button_ = new QPushButton(QStringLiteral("Скачать и установить"), this);
    button_->setCursor(Qt::PointingHandCursor);
    progress_ = new QProgressBar(this);
    progress_->setFixedWidth(140);
    progress_->setRange(0, progressSteps);
    progress_->setTextVisible(false);
    progress_->setObjectName(QStringLiteral("updateProgress"));
    progress_->setAccessibleName(QStringLiteral("Загрузка обновления"));

    row->addWidget(icon_, 0, Qt::AlignVCenter);
    row->addWidget(text_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(progress_, 0, Qt::AlignVCenter);
    row->addWidget(button_, 0, Qt::AlignVCenter);

    MacAppUpdater& updater = context_.updater();
    connect(button_, &QPushButton::clicked, &updater, &MacAppUpdater::downloadAndLaunchInstaller);
    // These signals may come in any order, because refresh() does not depend on which one called
    // it.
    connect(&updater, &MacAppUpdater::availableUpdateChanged, this, &UpdateBanner::refresh);
    connect(&updater, &MacAppUpdater::isDownloadingChanged, this, &UpdateBanner::refresh);
    connect(&updater, &MacAppUpdater::downloadProgressChanged, this, &UpdateBanner::refresh);
    connect(&context_, &AppContext::themeChanged, this, &UpdateBanner::restyle);
    // The signals report later changes only, so both run once here; an update found before the
    // banner existed still shows.
    restyle();
    refresh();
}

QString UpdateBanner::announcement(const MacPlatformUpdateInfo& info)
{
    return QStringLiteral("Доступно обновление v") + info.version + QStringLiteral(" (build ")
           + QString::number(info.buildNumber) + QStringLiteral(")");
}

void UpdateBanner::refresh()
{
    const MacAppUpdater& updater = context_.updater();
    const auto& info = updater.availableUpdate();
    if (info) {
        text_->setText(announcement(*info));
        // Button and bar trade places, so the banner offers no second click while a download runs.
        const bool downloading = updater.isDownloading();
        button_->setVisible(!downloading);
        progress_->setVisible(downloading);
        const double fraction = std::clamp(updater.downloadProgress(), 0.0, 1.0);
        progress_->setValue(static_cast<int>(std::lround(fraction * progressSteps)));
    }
    // Without an update the widgets keep their last contents, out of sight with the strip.
    setVisible(info.has_value());
}

void UpdateBanner::restyle()
{
    const AppPalette& palette = context_.palette();
    icon_->setIcon(AppIcons::icon("arrow.down.circle.fill", palette.accent));
    text_->setStyleSheet(QStringLiteral("color: %1;").arg(palette.primaryText.name()));
    button_->setStyleSheet(prominentButtonStyleSheet(palette.accent));
    // The border colour is written with its alpha, which the plain name() used for the others
    // would drop.
    progress_->setStyleSheet(QStringLiteral("QProgressBar { background-color: %1; border: none; border-radius: 3px;"
                                            " max-height: 6px; }"
                                            "QProgressBar::chunk { background-color: %2; border-radius: 3px; }")
                                 .arg(palette.border.name(QColor::HexArgb), palette.accent.name()));
    // The background is painted, not styled, so it needs its own repaint to follow the palette.
    update();
}

void UpdateBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), context_.palette().elevatedCard);
}

} // namespace oxbeam
