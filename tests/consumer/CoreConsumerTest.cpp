// Built with C++17 asked for: the core's targets must raise it to the C++20 their headers
// need, or this file does not compile.
#include "Models/AppSettingsModel.h"
#include "Models/MatchStateSnapshot.h"
#include "Repositories/DesktopDataStore.h"

#include <gtest/gtest.h>

TEST(CoreConsumer, CompilesTheCoreHeadersWithTheStandardTheCoreAsksFor)
{
    EXPECT_GE(__cplusplus, 202002L);
    const oxbeam::AppSettingsModel settings;
    EXPECT_EQ(settings, oxbeam::AppSettingsModel{});
}
