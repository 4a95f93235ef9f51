#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class QNetworkReply;

namespace oxbeam {

// Aborts a network reply once nothing has moved on it for `limit`: no bytes, no headers,
// no redirect. A stalled server then ends in an error instead of keeping the updater busy.
// Lives as a child of the reply; `fired()` tells a timeout from other aborts.
class ReplyStallWatch : public QObject {
public:
    ReplyStallWatch(QNetworkReply* reply, std::chrono::milliseconds limit);

    bool fired() const { return fired_; }

private:
    QTimer timer_;
    bool fired_ = false;
};

} // namespace oxbeam
