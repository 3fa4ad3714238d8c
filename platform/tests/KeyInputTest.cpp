/*
 * Checks key state against frames that the tests step by hand. Presses and releases are injected
 * first, then a step turns them into the held, down and up answers that the getters give for that
 * frame. One test plays tables of frames, and the others cover separate keys and a reset of the
 * loop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Input/Input.h"
#include "platform/tests/support/EngineTest.h"

namespace engine {
namespace {

using KeyInputTest = testing::EngineTest;

struct KeyFrames {
    // Added to each failure message, so a mismatch can be traced to its row.
    const char* name;
    // Per frame: what is injected before it is stepped ('p' press, 'r' release, 'b' both, '-' nothing).
    const char* injected;
    // Per frame after its step: held, down, up as '1'/'0'.
    std::vector<const char*> expected;
};

TEST_F(KeyInputTest, KeyStatesFollowTheInjectedPressesFrameByFrame) {
    const KeyFrames cases[] = {
        {"press then hold then release", "p--r-", {"110", "100", "100", "001", "000"}},
        {"press and release in one frame", "b-", {"011", "000"}},
        {"second press of a held key", "pp", {"110", "100"}},
        {"release of a key that is not held", "r", {"000"}},
    };
    for (const auto& c : cases) {
        // Start each case with the key up and no change pending.
        Input::ReleaseKey(KeyCode::Escape);
        // The first step takes in the release and the second ends the frame that reports it as up.
        // The row after "pp" needs both, because that row leaves the key held.
        Step(2);
        // The length of `expected` sets the number of frames, so `injected` needs at least as many
        // characters.
        for (size_t frame = 0; frame < c.expected.size(); ++frame) {
            const char action = c.injected[frame];
            // For 'b' the press goes in before the release, which gives "011": not held, yet both
            // down and up in that frame.
            if (action == 'p' || action == 'b') Input::PressKey(KeyCode::Escape);
            if (action == 'r' || action == 'b') Input::ReleaseKey(KeyCode::Escape);
            // Nothing shows before the frame's input step.
            if (action != '-' && frame == 0) EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << c.name;
            Step();
            const char* want = c.expected[frame];
            EXPECT_EQ(Input::GetKey(KeyCode::Escape), want[0] == '1') << c.name << " frame " << frame;
            EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), want[1] == '1') << c.name << " frame " << frame;
            EXPECT_EQ(Input::GetKeyUp(KeyCode::Escape), want[2] == '1') << c.name << " frame " << frame;
        }
    }
}

TEST_F(KeyInputTest, KeysAreIndependent) {
    Input::PressKey(KeyCode::Escape);
    Input::PressKey(KeyCode::Space);
    Step();
    Input::ReleaseKey(KeyCode::Space);
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
}

TEST_F(KeyInputTest, AHeldKeyIsForgottenWhenTheLoopIsReset) {
    Input::PressKey(KeyCode::Escape);
    Step();
    ASSERT_TRUE(Input::GetKey(KeyCode::Escape));
    PlayerLoop::Reset();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // Installing input again after the reset must not bring the old press back.
    Input::EnsureInstalled();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

}  // namespace
}  // namespace engine
