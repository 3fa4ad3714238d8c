/*
 * Checks the text an int is shown as: plain digits below 10,000 and for negatives, comma grouping
 * from there, K from 100,000 and M from 1,000,000, rounded within the unit, so 999999 becomes
 * 1000K and not 1M.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "profile/Sorvane/Utils/PrettyNumber.h"

namespace {

TEST(PrettyNumberTest, FormatsAtEachThreshold) {
    struct Case {
        int value;
        std::string text;
    };
    const Case cases[] = {
        {0, "0"},           {-5, "-5"},           {INT_MIN, "-2147483648"}, {9999, "9999"},
        {10000, "10,000"},  {12345, "12,345"},    {99999, "99,999"},        {100000, "100K"},
        {123456, "123.5K"}, {150000, "150K"},     {999999, "1000K"},        {1000000, "1M"},
        {1234567, "1.2M"},  {INT_MAX, "2147.5M"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sorvane::Utils::PrettyNumber::Format(c.value), c.text) << c.value;
}

}  // namespace
