#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace oxbeam::testing {

// One QApplication for a whole test program, made before the first test and destroyed
// after the last. Include this header in exactly one file per test folder via
// OXBEAM_QT_TEST_APP(); the tests run offscreen.
class QtTestApp : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "oxbeam-tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

} // namespace oxbeam::testing

#define OXBEAM_QT_TEST_APP()                                                                   \
    namespace {                                                                                \
    [[maybe_unused]] ::testing::Environment* const oxbeamQtTestApp =                           \
        ::testing::AddGlobalTestEnvironment(new ::oxbeam::testing::QtTestApp);                 \
    }
