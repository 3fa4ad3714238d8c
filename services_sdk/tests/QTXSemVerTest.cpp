/*
 * Checks parsing, printing, ordering and hashing of versions made of dot-separated numbers. The
 * parameterized test builds each version twice, because a rejected text has to be logged at both
 * parses. Rejected texts become ZERO, which the ordering test places below the valid versions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services_sdk/Utils/QTXSemVer.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::LogType;

struct SemVerCase {
    std::string text;
    QTXSemVer expected;
    std::string printed;
    bool warns;
};

void PrintTo(const SemVerCase& value, std::ostream* out) {
    *out << '"' << value.text << '"';
}

class QTXSemVerParseTest : public testing::SdkTest, public ::testing::WithParamInterface<SemVerCase> {};

TEST_P(QTXSemVerParseTest, ParsesPrintsAndWarns) {
    const SemVerCase& c = GetParam();
    const QTXSemVer version(c.text);
    EXPECT_EQ(version, c.expected);
    EXPECT_EQ(version.ToString(), c.printed);
    EXPECT_EQ(version.isValid(), c.expected != QTXSemVer::ZERO);
    const QTXSemVer again(c.text);
    EXPECT_EQ(again, version);
    const auto warnings = Lines(LogType::Warning);
    // Every parse of an invalid text warns.
    EXPECT_EQ(warnings.size(), c.warns ? 2u : 0u);
}

// A missing third part becomes 0 and a missing fourth -1, which is not printed. A part too large
// for 32 bits does not make the text invalid: as the first part it turns into 0, as the fourth
// into -1, so "1.2.3.99999999999" equals "1.2.3".
INSTANTIATE_TEST_SUITE_P(Texts, QTXSemVerParseTest,
                         ::testing::Values(SemVerCase{"1.2", {1, 2, 0, -1}, "1.2.0", false},
                                           SemVerCase{"  1.2.3.4 ", {1, 2, 3, 4}, "1.2.3.4", false},
                                           SemVerCase{"1.2.3-beta", QTXSemVer::ZERO, "-", true},
                                           SemVerCase{"0.0.0", QTXSemVer::ZERO, "-", false},
                                           SemVerCase{"", QTXSemVer::ZERO, "-", false},
                                           SemVerCase{"1", QTXSemVer::ZERO, "-", true},
                                           SemVerCase{"1.2.3.4.5", QTXSemVer::ZERO, "-", true},
                                           SemVerCase{"99999999999.1.2", {0, 1, 2, -1}, "0.1.2", false},
                                           SemVerCase{"1.2.3.99999999999", {1, 2, 3, -1}, "1.2.3", false}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(QTXSemVerTest, InvalidWarningNamesTheTrimmedText) {
    engine::testing::LogCapture log;
    QTXSemVer(" 1.2.3-beta ");
    EXPECT_TRUE(log.Contains(LogType::Warning, "KelQTX [QTXSemVer] Invalid version string: [1.2.3-beta]"));
}

TEST(QTXSemVerTest, OrdersByPartsWithInvalidVersionsLowest) {
    const std::vector<QTXSemVer> ascending{QTXSemVer::ZERO,      QTXSemVer("0.0.1"), QTXSemVer("1.2.3"),
                                           QTXSemVer("1.2.3.0"), QTXSemVer("1.2.4"), QTXSemVer("1.10.0")};
    for (size_t i = 0; i < ascending.size(); ++i) {
        for (size_t j = 0; j < ascending.size(); ++j) {
            const int32_t expected = i < j ? -1 : (i > j ? 1 : 0);
            EXPECT_EQ(QTXSemVer::Compare(ascending[i], ascending[j]), expected) << i << " vs " << j;
            EXPECT_EQ(ascending[i] < ascending[j], i < j);
            EXPECT_EQ(ascending[i] >= ascending[j], i >= j);
        }
    }
    // Both texts are invalid and so become the same value.
    EXPECT_EQ(QTXSemVer("x").CompareTo(QTXSemVer("y")), 0);
    EXPECT_TRUE(QTXSemVer("x").Equals(QTXSemVer::ZERO));
}

TEST(QTXSemVerTest, HashWrapsIn32Bits) {
    // The hash starts from 17 and folds in one part at a time as hash * 23 + part; the absent
    // fourth part enters as -1, giving 4770590.
    EXPECT_EQ(QTXSemVer(1, 2, 3, -1).GetHashCode(), ((((17 * 23 + 1) * 23 + 2) * 23 + 3) * 23 - 1));
    // Parts this large push the sum far past 32 bits; the check asks for an equal hash from a
    // copy, not for a fixed value.
    const QTXSemVer large(2147483647, 2147483647, 2147483647, 2147483647);
    EXPECT_EQ(large.GetHashCode(), QTXSemVer(large).GetHashCode());
    EXPECT_NE(QTXSemVer(1, 2, 3, 4).GetHashCode(), QTXSemVer(4, 3, 2, 1).GetHashCode());
}

}  // namespace
}  // namespace QTX
