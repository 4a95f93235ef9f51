#pragma once

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace oxbeam::testing {

// Qt's default locale and, where the system has it, the C library's set to Russian, which
// writes "52,3" in locale-aware formatting; both are put back after the test.
class RussianLocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        const char* previous = std::setlocale(LC_ALL, nullptr);
        savedLocale_ = previous ? previous : "C";
        // Not installed everywhere; Qt's default locale is set all the same.
        cLibraryIsRussian_ = std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr;
    }

    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, savedLocale_.c_str());
    }

    bool cLibraryIsRussian() const { return cLibraryIsRussian_; }

private:
    std::string savedLocale_;
    bool cLibraryIsRussian_ = false;
};

} // namespace oxbeam::testing
