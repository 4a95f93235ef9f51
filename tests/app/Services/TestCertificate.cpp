/*
 * Makes a self-signed certificate and key by running the openssl tool, and a client configuration
 * that accepts them. A failure is carried in the `error` text instead of being thrown, so callers
 * check isValid() first.
 */
#include "TestCertificate.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace oxbeam::testing {

namespace {

TestCertificate makeCertificate()
{
    TestCertificate made;
    // Removed with its contents on return, so both files must be read into memory before that.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        made.error = QStringLiteral("no temporary folder");
        return made;
    }
    const QString keyPath = folder.filePath(QStringLiteral("key.pem"));
    const QString certificatePath = folder.filePath(QStringLiteral("certificate.pem"));
    QProcess openssl;
    // The key is written without a passphrase so it can be loaded unattended. The address is also
    // a subject alternative name, which clients compare with the host they connect to.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certificatePath,
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    // waitForFinished() also returns false when the program could not be started; errorString()
    // then gives the reason.
    if (!openssl.waitForFinished(60'000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        made.error = QStringLiteral("openssl failed: ") + openssl.errorString() + u' '
            + QString::fromLocal8Bit(openssl.readAllStandardError());
        return made;
    }
    QFile certificateFile(certificatePath);
    QFile keyFile(keyPath);
    if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        made.error = QStringLiteral("openssl wrote no files");
        return made;
    }
    made.certificate = QSslCertificate(certificateFile.readAll(), QSsl::Pem);
    // The algorithm must match the "ec" key type requested above.
    made.key = QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
    if (!made.isValid()) made.error = QStringLiteral("the made certificate or key does not load");
    return made;
}

} // namespace

const TestCertificate& testCertificate()
{
    // Built on the first call and then kept, including a failed result, so openssl is not run
    // again.
    static const TestCertificate certificate = makeCertificate();
    return certificate;
}

QSslConfiguration trustingTestCertificate()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Replaces the list of authorities, leaving the test certificate as the only root in this
    // configuration.
    configuration.setCaCertificates({testCertificate().certificate});
    return configuration;
}

} // namespace oxbeam::testing
