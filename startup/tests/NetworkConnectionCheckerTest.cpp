/*
 * Runs the connection checker inside the opened menu and follows a check from the call to the
 * release of its caller. WaitingCheck goes offline, starts a check and lets the popup appear; the
 * tests then switch the network, tap Retry through the UI driver and step frames. The returned
 * task shows whether the caller is still held, and two counters record the checker's static
 * events. Regaining the network does not release a caller by itself: a retry has to find it.
 */
#include "startup/Helpers/NetworkConnectionChecker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/App/Application.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/UI/TopLoading/TopLoading.h"
#include "screens/tests/MenuTest.h"

namespace {

using engine::NetworkReachability;
using Keltonar::Vantrel::KView;
using Screens::UiDriver;
using Startup::NetworkConnectionChecker;

// Hierarchy paths used to tap and inspect live objects; renaming or moving one of these objects
// breaks the tests that use them.
constexpr const char* kRetry = "KView/Popup/NetworkPopup/Panel/RetryButton";
constexpr const char* kSpinner = "KView/TopLoading/Content";

class NetworkConnectionCheckerTest : public screens_testing::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenMenu();
        // The checker is taken from the opened menu, so OpenMenu has to come first.
        checker = NetworkConnectionChecker::Instance();
        ASSERT_TRUE(checker);
        NetworkConnectionChecker::OnNoInternet += engine::Delegate<>::Lambda([this] { ++noInternet; });
        NetworkConnectionChecker::OnInternetConnected += engine::Delegate<>::Lambda([this] { ++connected; });
    }
    static void SetOnline(bool online) {
        engine::Application::setInternetReachability(
            online ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable);
    }
    // Offline, a check that shows the popup and waits, with the popup fully shown.
    engine::Task<> WaitingCheck() {
        // Must precede the check, which would otherwise complete at once as it does online.
        SetOnline(false);
        auto check = checker->CheckConnection();
        Step(20);
        return check;
    }
    NetworkConnectionChecker* checker = nullptr;
    int noInternet = 0;
    int connected = 0;
};

TEST_F(NetworkConnectionCheckerTest, OnlineTheCheckPassesInTheSameFrameWithoutAPopup) {
    auto check = checker->CheckConnection();
    // No frame is stepped before this, so the online path has to finish without waiting.
    EXPECT_TRUE(check.IsCompletedSuccessfully());
    EXPECT_FALSE(KView::GetTopPopupId());
    EXPECT_EQ(noInternet, 0);
}

TEST_F(NetworkConnectionCheckerTest, ARetryStillOfflineShowsTheSpinnerThenTheToastAndTheCallerWaits) {
    auto check = WaitingCheck();
    EXPECT_EQ(KView::GetTopPopupId(), std::optional<std::string>("NetworkPopup"));
    EXPECT_EQ(noInternet, 1);
    ASSERT_TRUE(UiDriver::Tap(kRetry));
    EXPECT_TRUE(ActiveAt(kSpinner));
    EXPECT_FALSE(InteractableAt(kRetry)) << "a retry runs alone";
    // A second press while it runs does not start another.
    EXPECT_FALSE(UiDriver::Tap(kRetry));
    EXPECT_EQ(Screens::TopLoading::instance()->count(), 1);
    // The spinner lasts 30 frames, half a second at 60 a second. It must still be visible after 29
    // and gone after one more.
    Step(29);
    EXPECT_TRUE(ActiveAt(kSpinner));
    Step(1);
    EXPECT_FALSE(ActiveAt(kSpinner)) << "half a second of spinner";
    EXPECT_EQ(ToastsSaying("No internet connection"), 1);
    EXPECT_EQ(KView::GetTopPopupId(), std::optional<std::string>("NetworkPopup"));
    EXPECT_TRUE(InteractableAt(kRetry));
    // Two more seconds offline: the failed retry must neither complete the task nor raise the
    // connected event.
    Step(120);
    EXPECT_FALSE(check.IsCompleted());
    EXPECT_EQ(connected, 0);
}

TEST_F(NetworkConnectionCheckerTest, TheNetworkBackAndARetryReleaseTheCallerWithinASecond) {
    auto check = WaitingCheck();
    SetOnline(true);
    ASSERT_TRUE(UiDriver::Tap(kRetry));
    // Covers the half second of spinner that a retry runs, after which the event has fired and the
    // popup is gone. The caller's task may take up to a second more.
    Step(30);
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(ToastsSaying("No internet connection"), 0);
    EXPECT_FALSE(KView::GetTopPopupId()) << "the popup closes itself";
    Step(60);
    EXPECT_TRUE(check.IsCompletedSuccessfully());
}

TEST_F(NetworkConnectionCheckerTest, TheNetworkBackWithoutARetryDoesNotReleaseTheCaller) {
    auto check = WaitingCheck();
    SetOnline(true);
    // Five seconds online without a tap, far longer than a successful retry needs to release its
    // caller.
    Step(300);
    EXPECT_FALSE(check.IsCompleted());
    EXPECT_EQ(KView::GetTopPopupId(), std::optional<std::string>("NetworkPopup"));
}

TEST_F(NetworkConnectionCheckerTest, ACheckThatANewerOneReplacedIsReleasedByTheSameRetry) {
    auto older = WaitingCheck();
    // Started while the first check still waits. Both are counted as waiting, and the single tap
    // below has to complete them both.
    auto newer = checker->CheckConnection();
    Step(20);
    EXPECT_EQ(checker->waitingChecks(), 2u);
    SetOnline(true);
    ASSERT_TRUE(UiDriver::Tap(kRetry));
    // The same 30 and 60 frames that a single check is given above, taken in one go.
    Step(90);
    EXPECT_TRUE(newer.IsCompletedSuccessfully());
    EXPECT_TRUE(older.IsCompletedSuccessfully()) << "never left waiting for ever";
    EXPECT_EQ(checker->waitingChecks(), 0u);
}

TEST_F(NetworkConnectionCheckerTest, ASecondCheckerRemovesItselfAndLeavesTheFirst) {
    auto* second = engine::GameObject::Create("Second")->AddComponent<NetworkConnectionChecker>();
    // Taken while the object is alive, since the raw component pointer must not be used once the
    // object is destroyed. The reference tests false after that.
    const engine::Ref<engine::GameObject> secondObject = second->gameObject();
    Step(2);
    EXPECT_EQ(NetworkConnectionChecker::Instance(), checker);
    EXPECT_FALSE(secondObject);
}

}  // namespace
