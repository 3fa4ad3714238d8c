/*
 * Checks how bot hit rates are normalised and drawn from, how grades map to tolerance indexes, and
 * how often long notes are completed. Tables of cases drive the parameterised tests, and each case
 * prints itself when it fails. Tests that depend on chance first script the random draw as a
 * narrow interval, so their outcome is fixed. The plain tests cover the defaults of a bot slot and
 * its validity.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

#include "match/Bot/BotAccuracyConfig.h"
#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Bot/BotScoreManager.h"
#include "match/tests/BotTestSupport.h"

using namespace Match;

namespace bot_test {
namespace {

using LiveContent::HitAccuracy;

// Follows the argument order of the BotAccuracyConfig constructor, with cool before great, whereas
// the tolerance indexes put great (1) before cool (2).
struct Rates {
    float perfect, cool, great, miss;
};

struct NormaliseCase {
    Rates given;
    Rates expected;
};

// GoogleTest finds this operator by argument type and uses it to describe the parameter of a case.
std::ostream& operator<<(std::ostream& out, const NormaliseCase& c) {
    return out << "rates (" << c.given.perfect << ", " << c.given.cool << ", " << c.given.great << ", "
               << c.given.miss << ")";
}

class BotAccuracyNormaliseTest : public ::testing::TestWithParam<NormaliseCase> {};

// Validity is asserted for every case, so input that can't be normalised must still yield usable
// rates.
TEST_P(BotAccuracyNormaliseTest, SharesSumToOneOrAreEven) {
    const Rates& given = GetParam().given;
    const Rates& expected = GetParam().expected;
    const BotAccuracyConfig rates(given.perfect, given.cool, given.great, given.miss);
    EXPECT_FLOAT_EQ(rates.PerfectRate(), expected.perfect);
    EXPECT_FLOAT_EQ(rates.CoolRate(), expected.cool);
    EXPECT_FLOAT_EQ(rates.GreatRate(), expected.great);
    EXPECT_FLOAT_EQ(rates.MissRate(), expected.miss);
    EXPECT_TRUE(rates.IsValid());
}

// An infinite rate makes the sum infinite too, and infinity divided by itself is not a number, so
// the expected result is the even split.
constexpr float kHuge = std::numeric_limits<float>::infinity();

// Rates are weights and needn't sum to one: 2, 1, 1, 0 sum to 4 and give 0.5, 0.25, 0.25, 0.
INSTANTIATE_TEST_SUITE_P(Rates, BotAccuracyNormaliseTest,
                         ::testing::Values(NormaliseCase{{0, 0, 0, 0}, {0.25f, 0.25f, 0.25f, 0.25f}},
                                           NormaliseCase{{2, 1, 1, 0}, {0.5f, 0.25f, 0.25f, 0}},
                                           NormaliseCase{{30, 25, 30, 15}, {0.3f, 0.25f, 0.3f, 0.15f}},
                                           NormaliseCase{{kHuge, 1, 0, 0}, {0.25f, 0.25f, 0.25f, 0.25f}}));

TEST(BotAccuracyConfigTest, ValidityIsASumOfOneWithinAHundredth) {
    BotConfig slot;
    EXPECT_TRUE(slot.IsValid());
    EXPECT_FLOAT_EQ(slot.GeneralAccuracy().GetTotalRate(), 1.0f);
    EXPECT_EQ(slot.GetAccuracyForTileType(false), slot.GeneralAccuracy());
    EXPECT_EQ(slot.GetAccuracyForTileType(true), slot.PerfectTileAccuracy());
    EXPECT_FLOAT_EQ(slot.PerfectTileAccuracy().PerfectRate(), 0.6f);
    EXPECT_FLOAT_EQ(slot.PerfectTileAccuracy().CoolRate(), 0.25f);
}

// The slot's own rates are handed back to it, which leaves the id as the argument under test.
TEST(BotAccuracyConfigTest, SlotWithoutAProfileIdIsNotValid) {
    BotConfig slot;
    BotMatchmakingService::SetBotConfigData(slot, "", slot.GeneralAccuracy(), slot.PerfectTileAccuracy());
    EXPECT_FALSE(slot.IsValid());
}

// The value 7 stands for a grade outside the enumeration and must map to 99, the same index as a
// miss.
TEST(BotAccuracyConfigTest, ToleranceIndexOfEachGrade) {
    EXPECT_EQ(BotConfig::HitAccuracyToToleranceIndex(HitAccuracy::Perfect), 0);
    EXPECT_EQ(BotConfig::HitAccuracyToToleranceIndex(HitAccuracy::Great), 1);
    EXPECT_EQ(BotConfig::HitAccuracyToToleranceIndex(HitAccuracy::Cool), 2);
    EXPECT_EQ(BotConfig::HitAccuracyToToleranceIndex(HitAccuracy::Miss), 99);
    EXPECT_EQ(BotConfig::HitAccuracyToToleranceIndex(static_cast<HitAccuracy>(7)), 99);
}

struct DrawCase {
    Rates rates;
    Draw draw;
    HitAccuracy expected;
};

std::ostream& operator<<(std::ostream& out, const DrawCase& c) {
    return out << "draw in [" << c.draw.low << ", " << c.draw.high << ")";
}

// WithParamInterface adds the parameter to the BotTest fixture; TestWithParam would bring in a
// second Test base.
class BotAccuracyDrawTest : public BotTest, public ::testing::WithParamInterface<DrawCase> {};

// The draw has to be scripted before GetRandomAccuracy consumes it.
TEST_P(BotAccuracyDrawTest, GradeFollowsTheRunningSumsCoolBeforeGreat) {
    const Rates& r = GetParam().rates;
    const BotAccuracyConfig rates(r.perfect, r.cool, r.great, r.miss);
    ScriptDraws({GetParam().draw});
    EXPECT_EQ(rates.GetRandomAccuracy(), GetParam().expected);
}

// The running sums are 0.4 for perfect, 0.7 with cool, 0.9 with great and 1.0 with miss, so a draw
// between 0.41 and 0.69 is a cool.
constexpr Rates kGeneral{0.4f, 0.3f, 0.2f, 0.1f};
// All-zero rates become even shares, which puts the limits at 0.25, 0.5 and 0.75.
constexpr Rates kNone{0, 0, 0, 0};

// The intervals stay about 0.01 away from the inner limits, so float rounding in the sums can't
// change the expected grade.
INSTANTIATE_TEST_SUITE_P(Draws, BotAccuracyDrawTest,
                         ::testing::Values(DrawCase{kGeneral, {0.0f, 0.39f}, HitAccuracy::Perfect},
                                           DrawCase{kGeneral, {0.41f, 0.69f}, HitAccuracy::Cool},
                                           DrawCase{kGeneral, {0.71f, 0.89f}, HitAccuracy::Great},
                                           DrawCase{kGeneral, {0.91f, 1.01f}, HitAccuracy::Miss},
                                           DrawCase{kNone, {0.0f, 0.24f}, HitAccuracy::Perfect},
                                           DrawCase{kNone, {0.26f, 0.49f}, HitAccuracy::Cool},
                                           DrawCase{kNone, {0.51f, 0.74f}, HitAccuracy::Great},
                                           DrawCase{kNone, {0.76f, 1.01f}, HitAccuracy::Miss},
                                           DrawCase{{1, 0, 0, 0}, {0.0f, 0.99f}, HitAccuracy::Perfect}));

// The completed flag is the expected answer for a draw inside the interval.
struct CompletionCase {
    HitAccuracy grade;
    Draw draw;
    bool completed;
};

std::ostream& operator<<(std::ostream& out, const CompletionCase& c) {
    return out << "grade " << static_cast<int>(c.grade) << ", draw in [" << c.draw.low << ", " << c.draw.high
               << ")";
}

class BotLongNoteCompletionTest : public BotTest, public ::testing::WithParamInterface<CompletionCase> {};

// The grade is passed in directly, so the scripted draw only has to settle completion.
TEST_P(BotLongNoteCompletionTest, CompletesWhenTheGradesChanceReachesTheDraw) {
    ScriptDraws({GetParam().draw});
    EXPECT_EQ(BotScoreManager::SimulateLongNoteCompletion(GetParam().grade), GetParam().completed);
}

// Paired intervals close in on a grade's chance from both sides. Great completes below 0.84 and
// fails from 0.86, and cool completes below 0.59 and fails from 0.61. Perfect completes even at
// the top of the range, while a miss fails from 0.01 upwards.
INSTANTIATE_TEST_SUITE_P(Grades, BotLongNoteCompletionTest,
                         ::testing::Values(CompletionCase{HitAccuracy::Perfect, {0.99f, 1.01f}, true},
                                           CompletionCase{HitAccuracy::Great, {0.8f, 0.84f}, true},
                                           CompletionCase{HitAccuracy::Great, {0.86f, 1.01f}, false},
                                           CompletionCase{HitAccuracy::Cool, {0.55f, 0.59f}, true},
                                           CompletionCase{HitAccuracy::Cool, {0.61f, 1.01f}, false},
                                           CompletionCase{HitAccuracy::Miss, {0.01f, 1.01f}, false}));

}  // namespace
}  // namespace bot_test
