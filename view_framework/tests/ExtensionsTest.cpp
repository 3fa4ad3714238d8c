/*
 * Checks helpers for scene objects, dates, callbacks and tweens. The scene tests run on
 * FrameworkTest, where Step advances frames, so deferred destruction and tween updates happen at
 * known moments. The date tests use a fixture that pins the time zone, because local dates, week
 * starts and month starts depend on it. Log output counts as part of the result where a helper
 * reports a problem instead of throwing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/App/Application.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Reflection/TypeRegistry.h"
#include "platform/Tween/Tweens.h"
#include "platform/tests/support/TimeZoneOverride.h"
#include "view_framework/Extensions/ActionExtensions.h"
#include "view_framework/Extensions/DateTimeExtensions.h"
#include "view_framework/Extensions/EngineExtension.h"
#include "view_framework/Extensions/TweenExtensions.h"
#include "view_framework/tests/FrameworkTest.h"

namespace Keltonar::Vantrel {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::GameObject;
using engine::LogType;
using engine::testing::LogCapture;

class Marker : public engine::Behaviour {};
// Derived from Marker so that a lookup by the base type can be tried on an object that carries
// only the derived one.
class SpecialMarker : public Marker {};

class ExtensionsTest : public testing::FrameworkTest {};

// Runs in Berlin time and restores the previous zone after it.
class DateTimeExtensionsTest : public ::testing::Test {
private:
    engine::testing::TimeZoneOverride _zone{"Europe/Berlin"};
};

TEST_F(ExtensionsTest, ComponentsAndHierarchyNames) {
    auto* canvas = GameObject::Create("Canvas");
    auto* panel = GameObject::Create("Panel", canvas->transform());
    auto* button = GameObject::Create("Button", panel->transform());
    EXPECT_EQ(EngineExtension::GetHierarchyName(button), "Canvas/Panel/Button");
    EXPECT_EQ(EngineExtension::GetHierarchyName(canvas), "Canvas");

    Marker* first = EngineExtension::GetOrAddComponent<Marker>(button);
    EXPECT_EQ(EngineExtension::GetOrAddComponent<Marker>(button), first);
    // The second request returned the existing component, so the button does not end up with two.
    EXPECT_EQ(button->GetComponents<Marker>().size(), 1u);
    EXPECT_TRUE(EngineExtension::HasComponent<Marker>(button));
    EXPECT_TRUE(EngineExtension::HasComponent<Marker>(button->transform()));
    // Only the object itself is examined: the Marker on the button, a child of the panel, does not
    // count.
    EXPECT_FALSE(EngineExtension::HasComponent<Marker>(panel));

    engine::TypeRegistry::Register<Marker, engine::Behaviour>("Marker", "Test.Marker");
    // Naming Marker as the base lets a lookup by runtime type accept a SpecialMarker where a
    // Marker is asked for.
    engine::TypeRegistry::Register<SpecialMarker, Marker>("SpecialMarker", "Test.SpecialMarker");
    panel->AddComponent<SpecialMarker>();
    EXPECT_TRUE(EngineExtension::HasComponent(panel, engine::TypeOf<Marker>()));
    EXPECT_TRUE(EngineExtension::HasComponent(panel->transform(), engine::TypeOf<SpecialMarker>()));
    // The relation works one way only: the plain Marker on the button is no SpecialMarker.
    EXPECT_FALSE(EngineExtension::HasComponent(button, engine::TypeOf<SpecialMarker>()));
}

TEST_F(ExtensionsTest, FindChildBacktracksOverSameNamedSiblings) {
    // Root has two children named A and only the second has a child B. A search that settled on
    // the first A would miss the path "A/B".
    auto* root = GameObject::Create("Root");
    GameObject::Create("A", root->transform());
    auto* secondA = GameObject::Create("A", root->transform());
    auto* b = GameObject::Create("B", secondA->transform());
    Marker* wanted = b->AddComponent<Marker>();
    Marker* own = root->AddComponent<Marker>();

    struct Case {
        std::string path;
        Marker* expected;
    };
    // The empty path means the starting object itself. "A" exists but has no Marker, "A/C" leads
    // nowhere, and "B" fails because a path starts at the direct children and B is one level
    // deeper.
    const Case cases[] = {{"A/B", wanted}, {"", own}, {"A", nullptr}, {"A/C", nullptr}, {"B", nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(EngineExtension::FindChild<Marker>(root->transform(), c.path), c.expected) << c.path;
    EXPECT_EQ(EngineExtension::FindChild<Marker>(secondA->transform(), ""), nullptr);
    // The recursive form does not accept a null start and throws instead of returning null.
    EXPECT_THROW(EngineExtension::FindChildRecursive<Marker>(nullptr, "A"), NullReferenceException);
}

TEST_F(ExtensionsTest, NullSafety) {
    auto* object = GameObject::Create("Gone");
    const engine::Ref<GameObject> ref(object);
    engine::Object::Destroy(object);
    Step(1);
    // The Ref was made while the object lived; after the destruction it counts as null like an
    // empty pointer.
    EXPECT_TRUE(EngineExtension::IsNullSafe(ref));
    EXPECT_TRUE(EngineExtension::IsNullSafe(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(EngineExtension::IsNullSafe(std::optional<std::string>()));
    EXPECT_TRUE(EngineExtension::IsNullSafe(std::shared_ptr<int>()));
    // Zero and the empty string are values, not absent ones, so they must not be taken for null.
    EXPECT_FALSE(EngineExtension::IsNullSafe(0));
    EXPECT_FALSE(EngineExtension::IsNullSafe(std::string()));
    EXPECT_FALSE(EngineExtension::IsNullSafe(GameObject::Create("Here")));
}

TEST_F(ExtensionsTest, DestroyAndClone) {
    engine::Prefabs::Register("Row", [](GameObject& row) { row.transform()->setLocalPosition({1, 2, 3}); });
    auto* container = GameObject::Create("List");
    LogCapture log;
    // A null prefab gives null and a warning, not an exception, so the caller has to check the
    // result.
    EXPECT_EQ(EngineExtension::SafeClone(static_cast<const GameObject*>(nullptr), container->transform()),
              nullptr);
    EXPECT_EQ(log.messages(LogType::Warning),
              std::vector<std::string>{"SafeClone called with a null prefab."});

    GameObject* copy = EngineExtension::SafeClone(engine::Prefab("Row"), container->transform());
    ASSERT_NE(copy, nullptr);
    // Clones a live object this time; the position 1, 2, 3 set when the first copy was built must
    // carry over to the second.
    GameObject* second = EngineExtension::SafeClone(copy, container->transform());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform()->parent(), container->transform());
    EXPECT_EQ(second->transform()->localPosition(), engine::Vector3(1, 2, 3));

    // Deferred in a running application, at once in an editor that is not playing.
    const engine::Ref<GameObject> deferred(copy);
    EngineExtension::SafeDestroy(copy);
    EXPECT_TRUE(deferred);
    Step(1);
    EXPECT_FALSE(deferred);
    const engine::Ref<GameObject> immediate(second);
    // The flags hand in the state directly, so the immediate path is reached without changing the
    // running application.
    EngineExtension::SafeDestroyInternal(second, false, true);
    EXPECT_FALSE(immediate);
    // Null is accepted and nothing happens.
    EngineExtension::SafeDestroy(nullptr);
}

TEST_F(DateTimeExtensionsTest, EpochAtTheBoundaryTruncatesTowardZero) {
    struct Case {
        DateTime value;
        int64_t epoch;
    };
    // Fractions are cut toward zero on both sides of the epoch: half a second before it gives 0,
    // where rounding down would give -1, and a second and a half before it gives -1. The 2038 row
    // is one more than a signed 32-bit integer can hold.
    const Case cases[] = {
        {DateTime(1970, 1, 1, 0, 0, 1, 900, DateTimeKind::Utc), 1},
        {DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc), 0},
        {DateTime(1969, 12, 31, 23, 59, 58, 500, DateTimeKind::Utc), -1},
        {DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc), 0},
        {DateTime(1970, 1, 1, 1, 0, 0, DateTimeKind::Local), 0},  // Berlin is UTC+1 in winter
        {DateTime(2038, 1, 19, 3, 14, 8, DateTimeKind::Utc), 2147483648LL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTimeExtensions::ToEpoch(c.value), c.epoch) << c.value.ToIsoString();

    const DateTime local = DateTimeExtensions::EpochToLocalDateTime(0);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(1970, 1, 1, 1, 0, 0));
    // Going to local time and back must return the same second, so the zone offset is added and
    // taken off again.
    EXPECT_EQ(DateTimeExtensions::ToEpoch(DateTimeExtensions::EpochToLocalDateTime(1'700'000'000)),
              1'700'000'000);
    // The ends of the calendar convert; beyond them is an error, never an overflow.
    EXPECT_NO_THROW(DateTimeExtensions::EpochToLocalDateTime(-62'135'596'800));
    EXPECT_NO_THROW(DateTimeExtensions::EpochToLocalDateTime(253'402'300'799));
    // Besides the extreme 64-bit values, the list tries one second past either end, so the range
    // check has to be exact.
    for (const int64_t far : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(),
                              int64_t{253'402'300'800}, int64_t{-62'135'596'801}})
        EXPECT_THROW(DateTimeExtensions::EpochToLocalDateTime(far), std::out_of_range) << far;
}

TEST_F(DateTimeExtensionsTest, WeekAndMonthStarts) {
    struct Case {
        DateTime value;
        DateTime monday;
    };
    // Weeks start on Monday, and the value is brought to local time first. Sunday 10 March at
    // 15:00 still belongs to the week of the 4th, but the same Sunday at 23:30 UTC is already
    // Monday in Berlin and gives the 11th.
    const Case cases[] = {
        {DateTime(2024, 3, 10, 15, 0, 0, DateTimeKind::Local), DateTime(2024, 3, 4)},  // Sunday
        {DateTime(2024, 3, 4, 0, 0, 0, DateTimeKind::Local), DateTime(2024, 3, 4)},    // Monday 00:00
        {DateTime(2024, 3, 6, 23, 30, 0, DateTimeKind::Utc), DateTime(2024, 3, 4)},    // Thursday 00:30 local
        {DateTime(2024, 3, 10, 23, 30, 0, DateTimeKind::Utc), DateTime(2024, 3, 11)},  // Monday 00:30 local
    };
    for (const auto& c : cases) {
        const DateTime start = DateTimeExtensions::StartOfWeek(c.value);
        EXPECT_EQ(start, c.monday) << c.value.ToIsoString();
        EXPECT_EQ(start.Kind(), DateTimeKind::Local);
    }
    // In Berlin this moment is 1 March at 00:30, so the month is March although the UTC date is
    // still in February.
    const DateTime month =
        DateTimeExtensions::GetStartOfMonth(DateTime(2024, 2, 29, 23, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(month, DateTime(2024, 3, 1));
    // Unlike StartOfWeek, the result is not marked as local, which a caller converting it further
    // has to take into account.
    EXPECT_EQ(month.Kind(), DateTimeKind::Unspecified);
}

TEST_F(DateTimeExtensionsTest, DayDifferences) {
    // Calendar dates are compared, not elapsed time: two minutes across midnight make one day. The
    // sign follows first minus second, so swapping the arguments gives -1.
    EXPECT_EQ(DateTimeExtensions::DayDiff(DateTime(2024, 1, 2, 0, 1, 0), DateTime(2024, 1, 1, 23, 59, 0)), 1);
    EXPECT_EQ(DateTimeExtensions::DayDiff(DateTime(2024, 1, 1, 23, 59, 0), DateTime(2024, 1, 2, 0, 1, 0)),
              -1);
    // Little more than 28 days pass between the two moments, but 1 February and 1 March are 29
    // dates apart in the leap year 2024.
    EXPECT_EQ(DateTimeExtensions::DayDiff(DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc),
                                          DateTime(2024, 2, 1, 23, 0, 0, DateTimeKind::Local)),
              29);
}

TEST_F(ExtensionsTest, SafeInvoke) {
    LogCapture log;
    const ActionExtensions::Action failing = [] { throw std::runtime_error("boom"); };
    // By default the exception is swallowed here and logged as a warning with its type and
    // message.
    ActionExtensions::SafeInvoke(failing);
    EXPECT_EQ(log.messages(LogType::Warning), std::vector<std::string>{"runtime_error: boom"});
    // With false as second argument the exception reaches the caller.
    EXPECT_THROW(ActionExtensions::SafeInvoke(failing, false), std::runtime_error);
    // A null action is simply skipped.
    ActionExtensions::SafeInvoke(nullptr);

    // On an editor platform the default changes and the exception gets through. The setting
    // affects later SafeInvoke calls, so it comes after the checks of the other behaviour.
    engine::Application::setPlatform(engine::RuntimePlatform::LinuxEditor);
    EXPECT_THROW(ActionExtensions::SafeInvoke(failing), std::runtime_error);
}

TEST_F(ExtensionsTest, TweenProgressStopsWhenItsObjectIsDestroyed) {
    auto* target = GameObject::Create("Bar");
    std::vector<float> values;
    const auto tween =
        TweenExtensions::TweenProgress(target, 10.0f / 60, [&](float p) { values.push_back(p); });
    Step(5);
    // One value arrives per frame, and five frames are half of the tween's duration of 10/60 of a
    // second.
    ASSERT_EQ(values.size(), 5u);
    EXPECT_GT(values.back(), 0.5f);  // the default ease runs ahead of linear
    engine::Object::Destroy(target);
    Step(1);  // destroyed at the end of this frame
    Step(10);
    // The sixth value comes from the frame in which the target was still alive; the ten frames
    // after it add none.
    EXPECT_EQ(values.size(), 6u);
    // The tween is cut off where it was and does not jump to its end value.
    EXPECT_LT(values.back(), 1.0f);
    EXPECT_FALSE(tween->IsActive());

    // Lies outside the range from 2 to 4, so a callback that never ran would be noticed.
    float last = -1;
    TweenExtensions::TweenValue(GameObject::Create("Other"), 2, 4, 2.0f / 60, [&](float v) { last = v; });
    Step(2);
    // After two frames, the full duration, the end value is reached exactly.
    EXPECT_EQ(last, 4.0f);
}

}  // namespace
}  // namespace Keltonar::Vantrel
