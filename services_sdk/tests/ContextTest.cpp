/*
 * Sets string fields of a context through their setters and reads them back, to pin down that a
 * blank value is refused with a warning while ClearShowDetails may empty the show fields without
 * one.
 */
#include <gtest/gtest.h>

#include "services_sdk/Core/Context.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::LogType;

class ContextTest : public testing::SdkTest {};

TEST_F(ContextTest, ABlankValueKeepsTheOldOneAndWarns) {
    // Member pointers let one loop body test five setter and getter pairs; the name must match the
    // one in the warning text.
    struct Case {
        const char* name;
        void (Context::*set)(std::string_view);
        const std::string& (Context::*get)() const;
    };
    const Case cases[] = {
        {"Location", &Context::SetLocation, &Context::Location},
        {"SongCXRid", &Context::SetSongCXRid, &Context::SongCXRid},
        {"SongName", &Context::SetSongName, &Context::SongName},
        {"SongUnlockType", &Context::SetSongUnlockType, &Context::SongUnlockType},
        {"Reward", &Context::SetReward, &Context::Reward},
    };
    for (const auto& c : cases) {
        // The log is cleared per field, so the three expected warnings belong to the three blank
        // values of this field alone.
        _log.Clear();
        Context context;
        (context.*c.set)("kept");
        for (const char* blank : {"", "  ", "\t\n"})
            (context.*c.set)(blank);
        EXPECT_EQ((context.*c.get)(), "kept");
        EXPECT_EQ(Lines(LogType::Warning),
                  std::vector<std::string>(3, std::string("KelQTX [Context] ") + c.name + " is empty"));
    }
}

TEST_F(ContextTest, ClearingAShowsDetailsBlanksThemQuietlyAndKeepsTheLocation) {
    Context context;
    context.SetLocation("result_screen");
    context.SetSongCXRid("cxr-1");
    context.SetSongName("Song");
    context.SetSongUnlockType("coin");
    context.SetReward("free_1");
    // Drops whatever the setters may have logged, so the last check covers ClearShowDetails by
    // itself.
    _log.Clear();
    context.ClearShowDetails();
    EXPECT_EQ(context.SongCXRid(), "");
    EXPECT_EQ(context.SongName(), "");
    EXPECT_EQ(context.SongUnlockType(), "");
    EXPECT_EQ(context.Reward(), "");
    EXPECT_EQ(context.Location(), "result_screen");
    EXPECT_TRUE(Lines(LogType::Warning).empty());
}

}  // namespace
}  // namespace QTX
