#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

namespace oxbeam::testing {

// A self-signed certificate for 127.0.0.1, made once per run with the openssl tool, so no
// key is ever kept in the tree. `error` tells why when it could not be made.
struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;
    QString error;

    bool isValid() const { return !certificate.isNull() && !key.isNull(); }
};

const TestCertificate& testCertificate();

// Qt's default client settings plus trust in the test certificate, for this process only.
QSslConfiguration trustingTestCertificate();

} // namespace oxbeam::testing
