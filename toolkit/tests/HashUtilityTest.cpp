/*
 * Checks that HashUtility combines member hashes by starting at 17 and, for each member,
 * multiplying by 23 and adding its hash, wrapping at 32 bits. A parameterised suite compares the
 * fixed-argument and span forms with an independent 64-bit reference. Separate tests pin down
 * worked values, null members and single-member calls.
 */
#include "toolkit/com.toolkit.utility/HashUtility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Baseplex::Utility {
namespace {

// The reference combination in 64-bit arithmetic, reduced to 32 bits at each step.
int32_t Reference(const std::vector<int64_t>& hashes) {
    int64_t hash = 17;
    // Masking at each step keeps hash below 2^32, so the next product fits in 64 bits. For {1, 2}
    // the steps are 17 * 23 + 1 = 392, then 392 * 23 + 2 = 9018.
    for (const int64_t h : hashes)
        hash = static_cast<int64_t>(static_cast<uint32_t>((hash * 23 + h) & 0xFFFFFFFF));
    return static_cast<int32_t>(static_cast<uint32_t>(hash));
}

struct CombineCase {
    std::vector<int32_t> members;
};

void PrintTo(const CombineCase& c, std::ostream* os) {
    for (const int32_t m : c.members)
        *os << m << " ";
}

class HashUtilityTest : public ::testing::TestWithParam<CombineCase> {};

TEST_P(HashUtilityTest, CombinesWith17And23WrappingAt32Bits) {
    const auto& m = GetParam().members;
    // Widening keeps the sign, and the mask then brings a negative hash to the same 32-bit result
    // that wrapping gives.
    const std::vector<int64_t> wide(m.begin(), m.end());
    int32_t combined = 0;
    // The argument count is fixed at compile time, so each size needs its own call; a size outside
    // 2 to 5 fails the test.
    switch (m.size()) {
        case 2:
            combined = HashUtility::GetHashCode(m[0], m[1]);
            break;
        case 3:
            combined = HashUtility::GetHashCode(m[0], m[1], m[2]);
            break;
        case 4:
            combined = HashUtility::GetHashCode(m[0], m[1], m[2], m[3]);
            break;
        case 5:
            combined = HashUtility::GetHashCode(m[0], m[1], m[2], m[3], m[4]);
            break;
        default:
            FAIL();
    }
    EXPECT_EQ(combined, Reference(wide));
    EXPECT_EQ(HashUtility::GetHashCodeAlloc(std::span<const int32_t>(m)), combined);
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The small cases stay in range, while those with kMax and kMin force wrapping in both directions.
INSTANTIATE_TEST_SUITE_P(Members, HashUtilityTest,
                         ::testing::Values(CombineCase{{1, 2}}, CombineCase{{0, 0, 0}},
                                           CombineCase{{-1, 5, 9, 2}}, CombineCase{{kMax, kMax, kMax}},
                                           CombineCase{{kMin, -7, kMax, 3, 1}}));

TEST(HashUtilityMemberTest, ThreeMembersFollowTheFormula) {
    // ((17 × 23 + 1) × 23 + 2) × 23 + 3
    EXPECT_EQ(HashUtility::GetHashCode(1, 2, 3), ((17 * 23 + 1) * 23 + 2) * 23 + 3);
    EXPECT_EQ(HashUtility::GetHashCodeAlloc({1, 2, 3}), HashUtility::GetHashCode(1, 2, 3));
    // Wraps instead of overflowing: 17 × 23 + max is past the 32-bit range.
    EXPECT_EQ(HashUtility::GetHashCode(kMax, 0),
              static_cast<int32_t>((391u + static_cast<uint32_t>(kMax)) * 23u));
}

TEST(HashUtilityMemberTest, NullMembersHashToZero) {
    const int* none = nullptr;
    const std::shared_ptr<int> empty;
    const std::optional<std::string> absent;
    EXPECT_EQ(HashUtility::GetHashCode(none), 0);
    EXPECT_EQ(HashUtility::GetHashCode(empty), 0);
    EXPECT_EQ(HashUtility::GetHashCode(absent), 0);
    EXPECT_EQ(HashUtility::GetHashCode(nullptr), 0);
    // A null member adds 0 but still multiplies by 23, so it changes the combined hash and is not
    // skipped.
    EXPECT_EQ(HashUtility::GetHashCode(std::string("a"), none),
              static_cast<int32_t>(
                  (17u * 23u + static_cast<uint32_t>(HashUtility::GetHashCode(std::string("a")))) * 23u));
    // A single value returns its own hash without the 17 and 23 steps, which would have given 386
    // here.
    EXPECT_EQ(HashUtility::GetHashCode(-5), -5);
    // Equal text must hash alike whichever string type holds it.
    EXPECT_EQ(HashUtility::GetHashCode(std::string("x")), HashUtility::GetHashCode(std::string_view("x")));
}

}  // namespace
}  // namespace Baseplex::Utility
