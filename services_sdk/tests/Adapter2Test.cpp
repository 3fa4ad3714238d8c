/*
 * Tests how adapters are registered by id, how InitSDK moves an adapter's status, and how the send
 * lists filter events. The registration test reads its adapters from the config that the fixture
 * puts into the resources; the other tests make adapters directly and set what they need. Warnings
 * are compared as whole lists, so one extra warning fails a test.
 */
#include <gtest/gtest.h>

#include "platform/Assets/Resources.h"
#include "services_sdk/tests/SdkTest.h"
#include "services_sdk/tests/TestAdapters.h"

namespace QTX {
namespace {

using engine::LogType;
using testing::InitAnswer;
using testing::TestAdAdapter;
using testing::TestAnalyticsAdapter;
using testing::TestConfigAsset;

// The config is a global resource, so TearDown must clear it or the next test could find this
// one's adapters.
class Adapter2Test : public testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        TestConfigAsset::RegisterFields();
        _config = std::make_shared<TestConfigAsset>();
        engine::Resources::Register("KelQTXConfig", _config);
    }
    void TearDown() override {
        engine::Resources::Register("KelQTXConfig", nullptr);
        SdkTest::TearDown();
    }
    std::shared_ptr<TestConfigAsset> _config;
};

TEST_F(Adapter2Test, RegistersEnabledAdaptersOncePerId) {
    auto first = std::make_shared<TestAnalyticsAdapter>();
    auto second = std::make_shared<TestAnalyticsAdapter>();
    auto disabled = std::make_shared<TestAdAdapter>();
    disabled->enabled = false;
    _config->adapters = {{"A", first}, {"B", second}, {"Disabled", disabled}};

    EXPECT_TRUE(Adapter2::Register("A", "1.2"));
    // The repeated id is refused and the first registration stays as it was: the version checked
    // below is still "1.2".
    EXPECT_FALSE(Adapter2::Register("A", "9"));
    EXPECT_TRUE(Adapter2::Register("B", "1"));
    EXPECT_FALSE(Adapter2::Register("Disabled", "1"));
    EXPECT_FALSE(Adapter2::Register("Missing", "1"));
    EXPECT_FALSE(Adapter2::Register("NoSuchField", "1"));
    // "Disabled" is refused without a warning. "Missing" logs one line and "NoSuchField" two,
    // which with the duplicate makes four.
    EXPECT_EQ(
        Lines(LogType::Warning),
        (std::vector<std::string>{"KelQTX Duplicated Adapter id registered <A>",
                                  "KelQTX Adapter <Missing> == null in ConfigAsset? (non-serialized?)",
                                  "KelQTX fieldName <NoSuchField> not found in TestConfigAsset?",
                                  "KelQTX Adapter <NoSuchField> == null in ConfigAsset? (non-serialized?)"}));

    EXPECT_EQ(first->adapterId, "A");
    EXPECT_EQ(first->compatibleSDKVersion, "1.2");
    // With two adapters of the same type registered, the lookup by type gives the one registered
    // first.
    EXPECT_EQ(Adapter2::GetAdapter<AnalyticsAdapter>(), first);
    EXPECT_EQ(Adapter2::GetAllAdapter<AnalyticsAdapter>().size(), 2u);
    // The one ad adapter is disabled and was refused, so the lookup by its type finds nothing.
    EXPECT_EQ(Adapter2::GetAdapter<AdAdapter>(), nullptr);
    EXPECT_EQ(Adapter2::GetAdapterById("Disabled"), nullptr);
    EXPECT_EQ(Adapter2::GetAdapterById<AnalyticsAdapter>("Nope"), nullptr);
    // An unknown id gives null, but a known id asked for as the wrong type throws: "A" is an
    // analytics adapter.
    EXPECT_THROW(Adapter2::GetAdapterById<AdAdapter>("A"), std::bad_cast);
}

TEST_F(Adapter2Test, InitSDKMovesThroughItsStatesOnce) {
    struct Case {
        InitAnswer answer;
        bool succeeds;
        Status afterInit;
        Status afterComplete;
    };
    // An answer at once settles the status inside InitSDK, and Complete() then changes nothing.
    // With OnComplete the status waits in Initialize until Complete(); with Never it stays there.
    for (const Case c : {Case{InitAnswer::AtOnce, true, Status::Ready, Status::Ready},
                         Case{InitAnswer::AtOnce, false, Status::Failed, Status::Failed},
                         Case{InitAnswer::OnComplete, true, Status::Initialize, Status::Ready},
                         Case{InitAnswer::Never, true, Status::Initialize, Status::Initialize}}) {
        // InitSDK expects the status None, so the cases cannot share an adapter.
        auto adapter = std::make_shared<TestAnalyticsAdapter>();
        adapter->adapterId = "X";
        adapter->answer = c.answer;
        adapter->succeeds = c.succeeds;
        adapter->InitSDK();
        EXPECT_EQ(adapter->status(), c.afterInit);
        adapter->Complete();
        EXPECT_EQ(adapter->status(), c.afterComplete);
    }
    // Drops the lines of the cases above, because the comparison below takes in the whole list of
    // warnings.
    _log.Clear();
    auto again = std::make_shared<TestAnalyticsAdapter>();
    again->adapterId = "Y";
    again->InitSDK();
    // The first call has already reached Ready, so the second one finds the wrong status and
    // warns.
    again->InitSDK();
    EXPECT_EQ(Lines(LogType::Warning),
              (std::vector<std::string>{
                  "KelQTX InitSDK() - Invalid Adapter <Y> status (expect <None>, got: <Ready>)"}));
    EXPECT_FLOAT_EQ(again->Timeout(), 0.1f);
}

TEST_F(Adapter2Test, ForbiddenEventsFollowTheDefault) {
    TestAnalyticsAdapter adapter;
    // With sendByDefault false, a name is forbidden unless AlwaysSend lists it.
    adapter.sendByDefault = false;
    EXPECT_TRUE(adapter.IsForbidden("x"));
    adapter.AlwaysSend = {"x"};
    EXPECT_FALSE(adapter.IsForbidden("x"));
    adapter.sendByDefault = true;
    EXPECT_FALSE(adapter.IsForbidden("x"));
    // "x" is now in both lists; with sendByDefault true, NeverSend decides.
    adapter.NeverSend = {"x"};
    EXPECT_TRUE(adapter.IsForbidden("x"));
}

}  // namespace
}  // namespace QTX
