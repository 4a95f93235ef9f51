#include "Services/ReplyStallWatch.h"

#include <QNetworkReply>

namespace oxbeam {

ReplyStallWatch::ReplyStallWatch(QNetworkReply* reply, std::chrono::milliseconds limit) : QObject(reply)
{
    timer_.setSingleShot(true);
    timer_.setInterval(limit);
    const auto moved = [this] {
        if (timer_.isActive()) timer_.start();
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, moved);
    connect(reply, &QNetworkReply::readyRead, this, moved);
    connect(reply, &QNetworkReply::downloadProgress, this, moved);
    connect(reply, &QNetworkReply::uploadProgress, this, moved);
    connect(reply, &QNetworkReply::redirected, this, moved);
    connect(reply, &QNetworkReply::encrypted, this, moved);
    connect(reply, &QNetworkReply::finished, &timer_, &QTimer::stop);
    connect(&timer_, &QTimer::timeout, this, [this, reply] {
        fired_ = true;
        reply->abort();
    });
    timer_.start();
}

} // namespace oxbeam
