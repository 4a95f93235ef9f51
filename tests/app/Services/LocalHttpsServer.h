#pragma once

#include "TestCertificate.h"

#include <QByteArray>
#include <QPointer>
#include <QSslServer>
#include <QSslSocket>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace oxbeam::testing {

struct HttpResponse {
    int status = 200;
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    bool withLength = true;     // without it the body ends when the connection closes
    bool neverAnswer = false;   // read the request, then stay silent
    // Send the headers and this many body bytes, the rest only on releaseHeld().
    std::optional<qsizetype> holdAfter;
};

inline HttpResponse answer(int status, QByteArray body = {})
{
    HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

inline HttpResponse silence()
{
    HttpResponse response;
    response.neverAnswer = true;
    return response;
}

inline HttpResponse redirectTo(int status, QByteArray location)
{
    HttpResponse response = answer(status);
    response.headers.emplace_back("Location", std::move(location));
    return response;
}

// Announces more body than it sends, then closes the connection: a transfer cut short.
inline HttpResponse cutShort(int status, QByteArray body)
{
    HttpResponse response = answer(status, body);
    response.withLength = false;
    response.headers.emplace_back("Content-Length", QByteArray::number(response.body.size() + 1000));
    return response;
}

// Headers and the first `sent` bytes at once, the rest on releaseHeld() (never, if not called).
inline HttpResponse held(QByteArray body, qsizetype sent, bool withLength = true)
{
    HttpResponse response = answer(200, std::move(body));
    response.holdAfter = sent;
    response.withLength = withLength;
    return response;
}

// An HTTPS server on 127.0.0.1 with a port of the system's choosing, answering each GET by
// its path (or with the fallback answer), one request per connection.
class LocalHttpsServer {
public:
    explicit LocalHttpsServer(const TestCertificate& certificate);

    bool isListening() const { return server_.isListening(); }
    QString url(const QString& path) const;

    void respond(const QString& path, HttpResponse response) { routes_[path] = std::move(response); }
    void respondToAll(HttpResponse response) { fallback_ = std::move(response); }
    void releaseHeld();

    const QStringList& requestedPaths() const { return requested_; }
    int connectionAttempts() const { return attempts_; }

private:
    void serve(QSslSocket* socket);
    void answer(QSslSocket* socket, const QString& path);

    QSslServer server_;
    std::map<QString, HttpResponse> routes_;
    std::optional<HttpResponse> fallback_;
    QStringList requested_;
    int attempts_ = 0;
    std::vector<std::pair<QPointer<QSslSocket>, QByteArray>> held_;
};

} // namespace oxbeam::testing
