/*
 * A small HTTPS server for tests, driven by Qt signals, so it answers while the test runs an event
 * loop. An encrypted connection is passed to serve(), which collects the request up to the blank
 * line, records its path and lets answer() pick the response. Responses marked to be held wait in
 * a list until releaseHeld() sends the rest.
 */
#include "LocalHttpsServer.h"

#include <QHostAddress>

namespace oxbeam::testing {

LocalHttpsServer::LocalHttpsServer(const TestCertificate& certificate)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate.certificate);
    configuration.setPrivateKey(certificate.key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone); // clients bring no certificate
    server_.setSslConfiguration(configuration);
    // Counted when the handshake starts, so a client that then rejects the certificate is counted
    // although it sends no request.
    QObject::connect(&server_, &QSslServer::startedEncryptionHandshake, &server_, [this] { ++attempts_; });
    QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, &server_, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (server_.hasPendingConnections()) {
            if (auto* socket = qobject_cast<QSslSocket*>(server_.nextPendingConnection())) serve(socket);
        }
    });
    server_.listen(QHostAddress::LocalHost, 0);
}

QString LocalHttpsServer::url(const QString& path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void LocalHttpsServer::serve(QSslSocket* socket)
{
    // Shared pointers, because the lambda outlives this call and its copy in the connection must
    // see the same buffer and flag.
    auto buffer = std::make_shared<QByteArray>();
    auto done = std::make_shared<bool>(false);
    const auto readRequest = [this, socket, buffer, done] {
        if (*done) return;
        buffer->append(socket->readAll());
        // A request can arrive in pieces; until the blank line is there, the next readyRead
        // continues it.
        if (!buffer->contains("\r\n\r\n")) return;
        *done = true;
        const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
        const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
        requested_.append(path);
        answer(socket, path);
    };
    QObject::connect(socket, &QSslSocket::readyRead, socket, readRequest);
    QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    // Data may have arrived before readyRead was connected, and no further signal need come for
    // it.
    readRequest();
}

void LocalHttpsServer::answer(QSslSocket* socket, const QString& path)
{
    const auto route = routes_.find(path);
    const HttpResponse response = route != routes_.end() ? route->second
        : fallback_ ? *fallback_
                    : HttpResponse{404, "not found", {}, true, false, std::nullopt};
    if (response.neverAnswer) return;

    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    if (response.withLength) head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";

    if (response.holdAfter) {
        socket->write(head + response.body.left(*response.holdAfter));
        held_.emplace_back(socket, response.body.mid(*response.holdAfter));
        return;
    }
    socket->write(head + response.body);
    // Qt sends what is still queued before it closes the connection.
    socket->disconnectFromHost();
}

void LocalHttpsServer::releaseHeld()
{
    for (auto& [socket, rest] : held_) {
        // The client may have left meanwhile; the socket then deleted itself and the QPointer is
        // null.
        if (!socket) continue;
        socket->write(rest);
        socket->disconnectFromHost();
    }
    held_.clear();
}

} // namespace oxbeam::testing
