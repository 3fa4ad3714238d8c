/*
 * Tests how the asset hubs choose between live pictures, packaged folder entries, caches and
 * fallbacks. The fixture loads a small live document, and each test fills the folders of its own
 * hubs by hand. Live pictures are registered under the image ids of that document and reach a
 * callback after Step, while packaged ones arrive inside the call. Received records what a
 * callback was given, and pictures are compared by pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Rendering/Sprite.h"
#include "platform/Rendering/Texture2D.h"
#include "profile/AssetHubs/AnimationHub.h"
#include "profile/AssetHubs/AvatarHub.h"
#include "profile/AssetHubs/DancerHub.h"
#include "profile/AssetHubs/FrameHub.h"
#include "profile/AssetHubs/LivePictureLoader.h"
#include "profile/AssetHubs/ResourceItemHub.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/tests/LiveContentTest.h"

namespace {

using engine::LogType;
using engine::Sprite;
using Keltonar::Vantrel::AssetFolder;
using Keltonar::Vantrel::AssetInfo;
using Keltonar::Vantrel::TemplateAsset;
using LiveContent::ResourceType;
using Picture = std::shared_ptr<Sprite>;

// Each call creates a new sprite, so two pictures with the same name still compare as different.
Picture MakePicture(const std::string& name) {
    return Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f,
                          {0, 0, 0, 0}, name);
}

// Fills the folder with one picture per name and returns them in order.
std::vector<Picture> Fill(AssetFolder& folder, const std::vector<std::string>& names) {
    // The order matters to callers: index 0 is the hub's first entry, which several hubs use as
    // their fallback.
    std::vector<Picture> pictures;
    for (const std::string& name : names) {
        pictures.push_back(MakePicture(name));
        folder.assets.emplace_back(name, pictures.back());
    }
    return pictures;
}

// What a callback received, if it was called.
struct Received {
    // The optional separates "not called" from "called with null": it is empty in the first case
    // and holds a null Picture in the second.
    std::optional<Picture> picture;
    std::function<void(Picture)> Callback() {
        // The callback writes through this, so the Received must stay in place until the callback
        // has run, which for a live picture is after Step.
        return [this](Picture p) { picture = std::move(p); };
    }
};

class AssetHubTest : public profile_testing::LiveContentTest {
protected:
    void SetUp() override {
        LiveContentTest::SetUp();
        // The records differ in what they lack. Only lina has live dancer images, avatar_2 has a
        // record without an image, and the rarities 3, 0 and 4 cover a middle slot, no slot and
        // the last slot.
        Load(R"({
          "Avatar": [{"uid": "a1", "id": "live_avatar", "image": {"id": "img-a1"}}, {"uid": "a2", "id": "avatar_2"}],
          "Frame": [{"uid": "f1", "id": "live_frame", "image": {"id": "img-f1"}}],
          "Dancer": [{"uid": "d1", "id": "lina", "resourceId": "Lina", "rarity": 3,
                      "fullImage": {"id": "full-lina"}, "iconImage": {"id": "icon-lina"}},
                     {"uid": "d2", "id": "max", "resourceId": "Max", "rarity": 0},
                     {"uid": "d3", "id": "kim", "resourceId": "Kim", "rarity": 4}]
        })");
    }
    void TearDown() override {
        // Registered pictures and the request log are static, so without this they would carry
        // over into the next test and upset its request counts.
        LivePictureLoader::Clear();
        LiveContentTest::TearDown();
    }
    static std::shared_ptr<const LiveContent::Dancer> GetDancer(const std::string& id) {
        return BalancyDataBinding::GetDancer(id);
    }
};

TEST_F(AssetHubTest, NumberedAvatarsAndFrames) {
    AvatarHub avatars;
    const auto avatarPictures = Fill(avatars.avatarFolder(), {"avatar_1", "avatar_2", "avatar_3"});
    EXPECT_EQ(avatars.Count(), 3);
    // Avatar numbers start at 1, so 2 is the entry at index 1.
    EXPECT_EQ(avatars.LoadAvatar(2), avatarPictures[1]);
    // With three avatars the valid numbers are 1 to 3. Outside them the hub may return any of its
    // pictures, so the check is for membership and not for a particular one.
    for (const int32_t outside : {0, 4, -1}) {
        const Picture random = avatars.LoadAvatar(outside);
        EXPECT_NE(std::find(avatarPictures.begin(), avatarPictures.end(), random), avatarPictures.end())
            << outside;
    }

    FrameHub frames;
    const auto framePictures = Fill(frames.frameFolder(), {"frame_1", "frame_2", "frame_3"});
    // Frame numbers are clamped where avatar numbers are not: 0 and -3 give the first frame, 8
    // gives the third.
    const struct {
        int32_t id;
        size_t index;
    } cases[] = {{0, 0}, {-3, 0}, {1, 0}, {2, 1}, {3, 2}, {8, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(frames.LoadFrame(c.id), framePictures[c.index]) << c.id;
}

TEST_F(AssetHubTest, AvatarAndFramePicturesByIdPreferLiveContent) {
    AvatarHub avatars;
    // The folder also holds a "live_avatar", so receiving the live picture proves that live
    // content wins over a packaged entry of the same name. "first" sits at index 0 to be
    // recognised as the fallback.
    const auto packaged = Fill(avatars.avatarFolder(), {"first", "avatar_2", "live_avatar"});
    FrameHub frames;
    const auto packagedFrames = Fill(frames.frameFolder(), {"frame_a"});
    const Picture live = MakePicture("live");
    LivePictureLoader::Register("img-a1", live);
    LivePictureLoader::Register("img-f1", live);

    Received fromLive;
    avatars.LoadAvatar("live_avatar", fromLive.Callback());
    EXPECT_FALSE(fromLive.picture) << "a live picture arrives on a later frame";
    Step();
    EXPECT_EQ(fromLive.picture, live);
    // No cache: every look-up downloads again.
    avatars.LoadAvatar("live_avatar", nullptr);
    // The second request is logged although its callback is null and no frame has passed since.
    EXPECT_EQ(LivePictureLoader::Requests(), (std::vector<std::string>{"img-a1", "img-a1"}));

    Received byName;
    avatars.LoadAvatar("avatar_2", byName.Callback());
    // The avatar_2 record has no image, so the folder answers, and it does so without a Step.
    EXPECT_EQ(byName.picture, packaged[1]);

    const engine::testing::LogCapture log;
    Received missing;
    avatars.LoadAvatar("nobody", missing.Callback());
    EXPECT_EQ(missing.picture, packaged[0]);
    EXPECT_TRUE(log.Contains(LogType::Error, "Avatar not found: nobody"));
    // The fallback path must accept a null callback too.
    avatars.LoadAvatar("nobody", nullptr);

    Received liveFrame;
    frames.LoadFrame("live_frame", liveFrame.Callback());
    Step();
    EXPECT_EQ(liveFrame.picture, live);
    Received missingFrame;
    frames.LoadFrame("frame_z", missingFrame.Callback());
    EXPECT_EQ(missingFrame.picture, packagedFrames[0]);
    EXPECT_TRUE(log.Contains(LogType::Error, "Frame not found: frame_z"));
}

TEST_F(AssetHubTest, DancerModelsAreCachedByResourceIdWithTheFirstAsFallback) {
    DancerHub hub;
    EXPECT_EQ(hub.LoadModel(*GetDancer("lina")), nullptr) << "empty folder";
    // "Default" matches no dancer's resourceId, so getting it back can only mean the fallback was
    // used.
    const auto first = TemplateAsset::Create(engine::Prefab("Default"));
    const auto lina = TemplateAsset::Create(engine::Prefab("Lina"));
    hub.modelFolder().assets.emplace_back("Default", first);
    hub.modelFolder().assets.emplace_back("Lina", lina);

    EXPECT_EQ(hub.LoadModel(*GetDancer("lina")), lina);
    EXPECT_EQ(hub.LoadModel(*GetDancer("max")), first);
    // HasModel reports a real match: max is false here even though LoadModel has just returned the
    // fallback for him.
    EXPECT_TRUE(hub.HasModel(GetDancer("lina")));
    EXPECT_FALSE(hub.HasModel(GetDancer("max")));
    EXPECT_FALSE(hub.HasModel(nullptr));

    // A cached model outlives its folder entry until the caches are cleared; the fallback is never cached.
    const auto max = TemplateAsset::Create(engine::Prefab("Max"));
    // Lina's entry now points at the other model, so a look-up that still returns lina must have
    // come from the cache.
    hub.modelFolder().assets[1] = AssetInfo("Lina", first);
    hub.modelFolder().assets.emplace_back("Max", max);
    EXPECT_EQ(hub.LoadModel(*GetDancer("lina")), lina);
    // Max got the fallback earlier. Had that been cached, his own model would not be found here.
    EXPECT_EQ(hub.LoadModel(*GetDancer("max")), max);
    hub.ClearCaches();
    // With the cache cleared the folder is read again, and its "Lina" entry now holds first.
    EXPECT_EQ(hub.LoadModel(*GetDancer("lina")), first);
}

TEST_F(AssetHubTest, DancerPicturesAreCachedPerDancer) {
    DancerHub hub;
    const auto packaged = Fill(hub.imageFolder(), {"Kim", "Lina"});
    const Picture full = MakePicture("full");
    // "icon-lina" is left unregistered, which is why the icon requests below deliver null.
    LivePictureLoader::Register("full-lina", full);

    Received none;
    hub.LoadImage(nullptr, none.Callback());
    // A null dancer gets the first packaged picture, here the one named "Kim".
    EXPECT_EQ(none.picture, packaged[0]);

    Received live;
    hub.LoadImage(GetDancer("lina"), live.Callback());
    Step();
    EXPECT_EQ(live.picture, full);
    Received cached;
    hub.LoadImage(GetDancer("lina"), cached.Callback());
    EXPECT_EQ(cached.picture, full) << "from the cache, at once";
    // Two look-ups made one request, so the second did not reach the loader.
    EXPECT_EQ(LivePictureLoader::Requests().size(), 1u);

    // A live icon that does not arrive is not cached; the next look-up asks again.
    Received icon;
    hub.LoadIcon(GetDancer("lina"), icon.Callback());
    Step();
    // Comparing with Picture() also proves the callback ran, since an empty optional is not equal
    // to a null picture.
    EXPECT_EQ(icon.picture, Picture());
    hub.LoadIcon(GetDancer("lina"), nullptr);
    // One request for the full image plus two for the icon.
    EXPECT_EQ(LivePictureLoader::Requests().size(), 3u);

    // A packaged picture that is missing is cached as null until the caches are cleared.
    Received missing;
    hub.LoadImage(GetDancer("max"), missing.Callback());
    EXPECT_EQ(missing.picture, Picture());
    // The picture is added after the miss was cached, so the next image look-up still gives null.
    const auto maxPicture = Fill(hub.imageFolder(), {"Max"});
    Received stillMissing;
    hub.LoadImage(GetDancer("max"), stillMissing.Callback());
    EXPECT_EQ(stillMissing.picture, Picture());
    Received maxIcon;
    // Icons have a cache of their own, so the null remembered for Max's image does not affect his
    // icon.
    hub.LoadIcon(GetDancer("max"), maxIcon.Callback());
    EXPECT_EQ(maxIcon.picture, maxPicture[0]) << "icons fall back to the image folder";

    hub.ClearCaches();
    Received found;
    hub.LoadImage(GetDancer("max"), found.Callback());
    EXPECT_EQ(found.picture, maxPicture[0]);
    Received iconKept;
    // Emptying the folders after ClearCaches leaves the icon cache as the one place the picture
    // can still come from.
    hub.modelFolder().assets.clear();
    hub.imageFolder().assets.clear();
    hub.LoadIcon(GetDancer("max"), iconKept.Callback());
    EXPECT_EQ(iconKept.picture, maxPicture[0]) << "the icon cache is never emptied";
}

TEST_F(AssetHubTest, ALiveDancerPictureStillArrivesAfterTheHubIsGone) {
    LivePictureLoader::Register("full-lina", MakePicture("full"));
    // Declared outside the block because the callback writes to it after the hub has been
    // destroyed.
    Received late;
    {
        DancerHub hub;
        // The download is still pending when the hub goes out of scope, so its completion must not
        // depend on the hub.
        hub.LoadImage(GetDancer("lina"), late.Callback());
    }
    Step();
    // The first check is that the callback ran, the second that it brought a picture and not null.
    ASSERT_TRUE(late.picture);
    EXPECT_TRUE(*late.picture);
}

TEST_F(AssetHubTest, AnimationClipsByName) {
    AnimationHub hub;
    const auto clip = std::make_shared<AnimationClipAsset>(engine::AnimationClip{"dance_01", 4.0f, true});
    hub.animationFolder().assets.emplace_back("dance_01", clip);
    EXPECT_EQ(hub.LoadAnimation("dance_01"), clip);
    EXPECT_EQ(clip->name(), "dance_01");
    // Clips have no fallback, unlike models: an unknown name gives null even though the folder is
    // not empty.
    EXPECT_EQ(hub.LoadAnimation("dance_02"), nullptr);
}

TEST_F(AssetHubTest, ItemIconsByType) {
    auto avatars = std::make_shared<AvatarHub>();
    const auto avatarPictures = Fill(avatars->avatarFolder(), {"avatar_2"});
    auto frames = std::make_shared<FrameHub>();
    const auto framePictures = Fill(frames->frameFolder(), {"frame_x"});
    auto dancers = std::make_shared<DancerHub>();
    const auto dancerPictures = Fill(dancers->imageFolder(), {"Kim"});
    // Avatars, frames and dancers are passed on to their own hubs; the other types are looked up
    // in this hub's currency folder.
    ResourceItemHub hub;
    hub.setAvatarHub(avatars);
    hub.setFrameHub(frames);
    hub.setDancerHub(dancers);
    const auto icons = Fill(hub.currencyIconFolder(), {"coin", "gem", "exp", "premium_pass_default",
                                                       "premiumpass", "removeads", "none"});

    // Coin, Gem and Exp are found by id, so "gold" has no icon. A pass called "default" has its
    // own picture and "season_2" takes the general one. "no_ads" shows that RemoveAds goes by type
    // and not by id. An unknown dancer gets the first dancer picture.
    const struct {
        ResourceType type;
        const char* id;
        Picture expected;
    } cases[] = {
        {ResourceType::Coin, "coin", icons[0]},
        {ResourceType::Gem, "gem", icons[1]},
        {ResourceType::Exp, "exp", icons[2]},
        {ResourceType::Coin, "gold", nullptr},
        {ResourceType::PremiumPass, "default", icons[3]},
        {ResourceType::PremiumPass, "season_2", icons[4]},
        {ResourceType::RemoveAds, "no_ads", icons[5]},
        {ResourceType::None, "", icons[6]},
        {ResourceType::Avatar, "avatar_2", avatarPictures[0]},
        {ResourceType::Frame, "frame_x", framePictures[0]},
        {ResourceType::Dancer, "kim", dancerPictures[0]},
        {ResourceType::Dancer, "unknown", dancerPictures[0]},
    };
    for (const auto& c : cases) {
        Received received;
        hub.LoadIcon(c.type, c.id, received.Callback());
        // No Step is needed for these cases, and one that expects null still requires the callback
        // to be called.
        EXPECT_EQ(received.picture, c.expected) << static_cast<int>(c.type) << " " << c.id;
    }
    hub.LoadIcon(ResourceType::Coin, "coin", nullptr);
}

TEST_F(AssetHubTest, BackgroundsFollowRarity) {
    ResourceItemHub hub;
    // Slots start at rarity 1, so a dancer of rarity 3 uses index 2.
    const auto slots = std::vector<Picture>{MakePicture("common"), MakePicture("rare"), MakePicture("epic"),
                                            MakePicture("legendary")};
    const Picture fallback = MakePicture("default");
    hub.setBackgroundByRarity(slots);
    hub.setDefaultBackground(fallback);
    // Lina's rarity 3 gives slots[2] and kim's 4 gives slots[3]; max's 0 and an unknown dancer
    // have no slot and take the default. Gems, passes and ad removal have fixed slots, while coins
    // and avatars take the default.
    const struct {
        LocalResourceItem item;
        Picture expected;
    } cases[] = {
        {{ResourceType::Gem, "gem", 1}, slots[1]},
        {{ResourceType::PremiumPass, "default", 1}, slots[3]},
        {{ResourceType::RemoveAds, "no_ads", 1}, slots[3]},
        {{ResourceType::Coin, "coin", 1}, fallback},
        {{ResourceType::Avatar, "a", 1}, fallback},
        {{ResourceType::Dancer, "lina", 1}, slots[2]},
        {{ResourceType::Dancer, "kim", 1}, slots[3]},
        {{ResourceType::Dancer, "max", 1}, fallback},
        {{ResourceType::Dancer, "unknown", 1}, fallback},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hub.GetBackgroundSprite(c.item), c.expected) << c.item.Id;

    const engine::testing::LogCapture log;
    // With one slot left, the gem's index 1 is out of range, which must give the default and an
    // error instead of a read past the end.
    hub.setBackgroundByRarity({slots[0]});
    EXPECT_EQ(hub.GetBackgroundSprite({ResourceType::Gem, "gem", 1}), fallback);
    EXPECT_TRUE(log.Contains(LogType::Error, "No background for rarity slot 1"));
}

}  // namespace
