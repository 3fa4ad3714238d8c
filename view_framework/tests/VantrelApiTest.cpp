/*
 * Checks the static VantrelApi entry points: the replaceable server clock, the services that are
 * created on first request and dropped by Reset, and the asset manager's walk through its
 * providers. Fixed tables take the place of real asset sources, so the tests control which
 * provider can answer for an id.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets/TextAsset.h"
#include "platform/Reflection/InvalidCastException.h"
#include "view_framework/Api/Command/CommandHandler.h"
#include "view_framework/Api/VantrelApi.h"
#include "view_framework/AssetManagement/AssetManager.h"
#include "view_framework/tests/FrameworkTest.h"

namespace Keltonar::Vantrel {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::testing::LogCapture;

class Sprite : public engine::Object {
public:
    explicit Sprite(std::string name) : engine::Object(std::move(name)) {}
};

// Answers from a fixed table whatever type is asked for, so the manager's own type check shows.
class TableProvider : public IAssetProvider {
public:
    std::map<std::string, std::shared_ptr<engine::Object>> assets;
    std::shared_ptr<engine::Object> GetAsset(const std::string& assetId, const AssetTypeInfo&) override {
        const auto found = assets.find(assetId);
        return found == assets.end() ? nullptr : found->second;
    }
};

class VantrelApiTest : public testing::FrameworkTest {
protected:
    // GetServerTime is static, and a test may leave a lambda in it that refers to its own locals,
    // so the system clock goes back in even when a test stops early.
    void TearDown() override {
        VantrelApi::GetServerTime = &VantrelApi::GetSystemTime;
        FrameworkTest::TearDown();
    }
};

TEST_F(VantrelApiTest, ServerSecondsAre64BitUnixSeconds) {
    struct Case {
        DateTime time;
        int64_t seconds;
    };
    // The second case is the largest signed 32-bit value, 2^31 - 1; the third is 2^32, which would
    // come out as 0 in 32 bits.
    const Case cases[] = {{DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc), 0},
                          {DateTime(2038, 1, 19, 3, 14, 7, DateTimeKind::Utc), 2'147'483'647},
                          {DateTime(2106, 2, 7, 6, 28, 16, DateTimeKind::Utc), 4'294'967'296}};
    for (const auto& c : cases) {
        VantrelApi::GetServerTime = [&] { return c.time; };
        EXPECT_EQ(VantrelApi::GetServerInSeconds(), c.seconds);
    }
    VantrelApi::GetServerTime = &VantrelApi::GetSystemTime;
    // 1,700,000,000 falls in November 2023, a floor that a correctly set system clock has passed.
    EXPECT_GT(VantrelApi::GetServerInSeconds(), 1'700'000'000);
}

TEST_F(VantrelApiTest, ServicesAreMadeOnFirstUseAndDroppedByReset) {
    const auto asset = VantrelApi::Asset();
    const auto command = VantrelApi::Command();
    const auto profile = VantrelApi::Profile();
    EXPECT_EQ(VantrelApi::Asset(), asset);
    EXPECT_EQ(VantrelApi::Command(), command);
    EXPECT_EQ(VantrelApi::Profile(), profile);
    VantrelApi::Reset();
    // The old pointers are still held, so a new object cannot reuse an old address and pass as the
    // same one.
    EXPECT_NE(VantrelApi::Asset(), asset);
    EXPECT_NE(VantrelApi::Command(), command);
    EXPECT_NE(VantrelApi::Profile(), profile);

    // A handler made after the reset joins the new manager.
    CommandHandler handler;
    // The constructor has already registered the handler, so a second registration returns false.
    EXPECT_FALSE(VantrelApi::Command()->RegisterHandler(&handler));
}

TEST_F(VantrelApiTest, AssetManagerAsksProvidersInOrder) {
    const auto first = std::make_shared<Sprite>("first");
    const auto second = std::make_shared<Sprite>("second");
    TableProvider a, b;
    a.assets = {{"icon", first}};
    b.assets = {{"icon", second}, {"avatar", second}};
    const auto manager = VantrelApi::Asset();
    LogCapture log;
    manager->AddProvider(nullptr);
    EXPECT_EQ(log.messages(engine::LogType::Warning), std::vector<std::string>{"Provider is null!"});
    manager->AddProvider(&a);
    manager->AddProvider(&b);
    // Adding a provider twice has no further effect: a single RemoveProvider below is enough for b
    // to answer for icon.
    manager->AddProvider(&a);

    EXPECT_EQ(manager->GetAsset<Sprite>("icon"), first);
    EXPECT_EQ(manager->GetAsset<Sprite>("avatar"), second);
    EXPECT_EQ(manager->GetAsset<Sprite>("missing"), nullptr);
    // The provider returns the Sprite although a TextAsset was requested, and the mismatch throws
    // instead of counting as missing.
    EXPECT_THROW(manager->GetAsset<engine::TextAsset>("icon"), engine::InvalidCastException);
    manager->RemoveProvider(&a);
    EXPECT_EQ(manager->GetAsset<Sprite>("icon"), second);
}

}  // namespace
}  // namespace Keltonar::Vantrel
