/*
 * Parses host settings from JSON text and checks how the live-ops section lands in its typed
 * fields, from an enum given by name to nested lists of tests and variants. Fields absent from the
 * text are compared with a default-built settings object, and malformed values must throw.
 */
#include "platform/Services/LiveOpsService.h"

#include <gtest/gtest.h>

#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/Services/OutsideServices.h"

namespace engine {
namespace {

TEST(LiveOpsServiceTest, SettingsReadFromTheHostsDocument) {
    const auto settings = JsonSerializer::FromJson<OutsideServices::Settings>(R"({
        "liveOps": {"readyAnswer": "none", "readyDelaySeconds": 2, "readinessSignalSeconds": [0.2],
                    "errors": ["offline"], "abTests": [{"name": "ABTest_X", "variants": [{"name": "variantB"}]}]}})");
    const auto& liveOps = settings.liveOps;
    EXPECT_EQ(liveOps.readyAnswer, LiveOpsService::ReadyAnswer::None);
    EXPECT_EQ(liveOps.readyDelaySeconds, 2);
    EXPECT_EQ(liveOps.readinessSignalSeconds, std::vector<double>{0.2});
    EXPECT_EQ(liveOps.errors, std::vector<std::string>{"offline"});
    // Asserting the size first stops the test before it would index an empty list.
    ASSERT_EQ(liveOps.abTests.size(), 1u);
    EXPECT_EQ(liveOps.abTests[0].Name, "ABTest_X");
    ASSERT_EQ(liveOps.abTests[0].Variants.size(), 1u);
    EXPECT_EQ(liveOps.abTests[0].Variants[0].Name, "variantB");
    EXPECT_EQ(liveOps.userId, LiveOpsService::Settings{}.userId)
        << "what the document leaves out keeps its default";
    // An unknown enum name is an error rather than a fallback to the default, and a number written
    // as the string "1" is not converted.
    for (const char* broken :
         {R"({"liveOps": {"readyAnswer": "maybe"}})", R"({"liveOps": {"readyDelaySeconds": "1"}})"})
        EXPECT_THROW(JsonSerializer::FromJson<OutsideServices::Settings>(broken), JsonError) << broken;
}

}  // namespace
}  // namespace engine
