/*
 * Checks reading and writing UUID text, the two id generators and the random source beneath the
 * random one. The random generator draws from a SeededRandomSource passed to it, so the source
 * must outlive it, and a fixed seed makes a run repeatable. The sequential generator needs no
 * source and serves where a test wants predictable ids.
 */
#include "Models/RandomSource.h"
#include "Models/Uuid.h"
#include "Models/UuidGenerator.h"

#include <gtest/gtest.h>

#include <set>

namespace oxbeam {
namespace {

TEST(UuidTest, WritesUpperCaseAndReadsEitherCase)
{
    const auto lower = Uuid::fromString("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->uuidString(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_EQ(Uuid::fromString("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"), lower);
}

TEST(UuidTest, RejectsMalformedText)
{
    // The hyphens are required and must stand in their places: one text has the usual length but
    // its first hyphen one digit early, another has a space for the last hyphen.
    for (const char* text : {"", "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5",
                             "E621E1F8-C36C-495A-93FC-0C247A3E6E5FF", "G621E1F8-C36C-495A-93FC-0C247A3E6E5F",
                             "E621E1F-8C36C-495A-93FC-0C247A3E6E5F", "{621E1F8-C36C-495A-93FC-0C247A3E6E5F}",
                             "E621E1F8-C36C-495A-93FC 0C247A3E6E5F"}) {
        EXPECT_FALSE(Uuid::fromString(text)) << text;
    }
}

TEST(UuidTest, RandomGeneratorMakesDistinctVersion4Ids)
{
    SeededRandomSource random(7);
    RandomUuidGenerator generator(random);
    std::set<Uuid> seen;
    for (int i = 0; i < 1000; ++i) {
        const Uuid id = generator.next();
        // A version 4 id has 4 in the high half of byte 6 and binary 10 in the top two bits of
        // byte 8, so 0x93 >> 6 gives 2.
        EXPECT_EQ(id.bytes[6] >> 4, 4);
        EXPECT_EQ(id.bytes[8] >> 6, 2);
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(UuidTest, SequentialGeneratorCountsUp)
{
    SequentialUuidGenerator generator;
    EXPECT_EQ(generator.next().uuidString(), "00000000-0000-0000-0000-000000000001");
    EXPECT_EQ(generator.next().uuidString(), "00000000-0000-0000-0000-000000000002");
}

TEST(RandomSourceTest, UniformIntStaysInRangeAndShuffleKeepsItems)
{
    SeededRandomSource random(42);
    for (int i = 0; i < 10000; ++i) {
        const auto v = random.uniformInt(-3, 3);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 3);
        const double r = random.uniformReal();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
    EXPECT_EQ(random.uniformInt(5, 5), 5);
    // Reversed bounds are accepted and give the lower argument, here 5.
    EXPECT_EQ(random.uniformInt(5, 1), 5);
    std::vector<int> items{1, 2, 3, 4, 5, 6};
    random.shuffle(items);
    std::multiset<int> sorted(items.begin(), items.end());
    EXPECT_EQ(sorted, (std::multiset<int>{1, 2, 3, 4, 5, 6}));
}

} // namespace
} // namespace oxbeam
