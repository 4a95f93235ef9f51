// One QCoreApplication for the whole run: the network and timers need an event loop.
#include <QCoreApplication>
#include <QNetworkProxy>

#include <gtest/gtest.h>

namespace {

class QtTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_services";
        static char* argv[] = {name, nullptr};
        application_ = new QCoreApplication(argc, argv);
        // Test traffic stays on 127.0.0.1 whatever proxy the machine names.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    void TearDown() override
    {
        delete application_;
        application_ = nullptr;
    }

private:
    QCoreApplication* application_ = nullptr;
};

[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment);

} // namespace
