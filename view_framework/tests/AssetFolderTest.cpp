/*
 * Checks how an AssetFolder finds, loads and casts its entries, and how providers and pickers
 * build on it. An entry can hold its asset directly or name a resource path that is loaded on
 * lookup, filtered by the folder's asset type. Providers choose a folder by that type before they
 * search for an id, while pickers pass the asset at their active index on to a target or to
 * listeners. Several tests depend on the order of steps, such as registering a resource after a
 * failed lookup or setting up a provider before it is enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Assets/Resources.h"
#include "platform/Assets/TextAsset.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "platform/Reflection/InvalidCastException.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Rendering/SpriteRenderer.h"
#include "platform/Rendering/Texture2D.h"
#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/tests/support/LogCapture.h"
#include "view_framework/AssetManagement/SceneAssetProvider.h"
#include "view_framework/AssetManagement/ScriptableAssetProvider.h"
#include "view_framework/Folder/AssetFolder.h"
#include "view_framework/Folder/TemplateAsset.h"
#include "view_framework/Picker/SpritePicker.h"
#include "view_framework/Picker/TemplatePicker.h"
#include "view_framework/tests/FrameworkTest.h"

namespace Keltonar::Vantrel::testing {
namespace {

using engine::LogType;
using engine::Sprite;
using engine::testing::LogCapture;

std::shared_ptr<Sprite> MakeSprite(const std::string& name, float width = 64, float height = 32) {
    auto texture = std::make_shared<engine::Texture2D>(128, 128);
    return Sprite::Create(texture, engine::Rect(0, 0, width, height), {0.5f, 0.5f}, 100.0f, {0, 0, 0, 0},
                          name);
}

// The constructor takes just the id and the asset, so the resource path is set afterwards. A null
// asset with a path makes an entry that has to be loaded.
AssetInfo Entry(std::string id, std::shared_ptr<engine::Object> asset, std::string resourcePath = "") {
    AssetInfo entry(std::move(id), std::move(asset));
    entry.resourcePath = std::move(resourcePath);
    return entry;
}

class AssetFolderTest : public FrameworkTest {};

TEST_F(AssetFolderTest, EntriesAreFoundByIdOrResourcePathAndOutOfRangeGivesNone) {
    const auto a = MakeSprite("a");
    const auto b = MakeSprite("b");
    AssetFolder folder;
    folder.SetAssetType<Sprite>();
    // This entry has an id and an address but neither an asset nor a resource path, so it can be
    // found while it has nothing to return.
    AssetInfo addressOnly("addressed", nullptr);
    addressOnly.address = "remote/addressed";
    // The address-only entry has an empty resource path and comes before the entry whose id is empty.
    folder.assets = {Entry("avatar_1", a, "Avatars/one"), addressOnly, Entry("", b)};

    struct Case {
        std::string id;
        int32_t index;
    };
    // The id and the resource path of the first entry both lead to index 0, and -1 means no match.
    for (const Case& c : {Case{"avatar_1", 0}, Case{"Avatars/one", 0}, Case{"", 2}, Case{"addressed", 1},
                          Case{"missing", -1}})
        EXPECT_EQ(folder.FindIndex(c.id), c.index) << c.id;
    EXPECT_TRUE(folder.Has("addressed"));
    EXPECT_EQ(folder.Find<Sprite>("Avatars/one"), a);
    EXPECT_EQ(folder.Find<Sprite>("missing"), nullptr);
    // Has reports the entry, yet Find gives null because no asset is behind it; callers can't take
    // Has as proof of an asset.
    EXPECT_EQ(folder.Find<Sprite>("addressed"), nullptr);
    EXPECT_EQ(folder.Get<Sprite>(-1), nullptr);
    // count() is one past the last index, so this and the -1 above probe both ends of the range.
    EXPECT_EQ(folder.Get<Sprite>(folder.count()), nullptr);
    EXPECT_EQ(folder[1], nullptr);
    EXPECT_EQ(folder[2], b);
    EXPECT_EQ(folder.GetAssetInfo(3), nullptr);

    std::vector<std::shared_ptr<Sprite>> all;
    for (const auto& sprite : folder.GetAll<Sprite>())
        all.push_back(sprite);
    // Three entries give two sprites: GetAll leaves out the one without an asset and keeps the
    // folder order.
    EXPECT_EQ(all, (std::vector<std::shared_ptr<Sprite>>{a, b}));
}

TEST_F(AssetFolderTest, AnAssetOfAnotherTypeIsAnInvalidCast) {
    AssetFolder folder;
    folder.assets = {Entry("text", std::make_shared<engine::TextAsset>("text", "body"))};
    // A wrong type throws, while a missing entry gives null, so the two cases stay distinct for a
    // caller. Asking for the same entry as its base type Asset works.
    EXPECT_THROW(folder.Find<Sprite>("text"), engine::InvalidCastException);
    EXPECT_THROW(folder.Get<Sprite>(0), engine::InvalidCastException);
    EXPECT_NE(folder.Find<engine::Asset>("text"), nullptr);
}

TEST_F(AssetFolderTest, AssetTypeResolvesKnownNamesAndFallsBackToTheBaseObjectType) {
    AssetFolder folder;
    folder.assetTypeName = "No.Such.Type";
    EXPECT_EQ(&folder.AssetType(), &AssetTypeInfo::Base());
    EXPECT_TRUE(folder.IsAssetType<engine::Object>());
    EXPECT_FALSE(folder.IsAssetType<Sprite>());

    folder.assetTypeName = AssetTypeInfo::Of<TemplateAsset>().fullName();
    // The type resolved by the earlier calls is cached, so writing assetTypeName directly has no
    // effect until the cache is invalidated.
    EXPECT_FALSE(folder.IsAssetType<TemplateAsset>());
    folder.InvalidateAssetTypeCache();
    EXPECT_TRUE(folder.IsAssetType<TemplateAsset>());
    // The check accepts base types of the folder's type: a TemplateAsset folder also counts as an
    // Asset folder, but not as a Sprite folder.
    EXPECT_TRUE(folder.IsAssetType<engine::Asset>());
    EXPECT_FALSE(folder.IsAssetType<Sprite>());
}

TEST_F(AssetFolderTest, AResourceEntryLoadsOnceAndRetriesAFailedLoad) {
    AssetFolder folder;
    folder.SetAssetType<TemplateAsset>();
    folder.assets = {Entry("home", nullptr, "Views/Home")};
    // Run by hand because the entries were set in code and no JSON read does it here. It has to
    // follow the change to assets.
    folder.OnAfterDeserialize();
    // Nothing is registered under the path yet. The null result must not be remembered, or the
    // lookup after Register would fail as well.
    EXPECT_EQ(folder.Find<TemplateAsset>("home"), nullptr);

    const auto home = TemplateAsset::Create(engine::Prefab("HomeScreen"));
    engine::Resources::Register("Views/Home", home);
    EXPECT_EQ(folder.Find<TemplateAsset>("home"), home);
    // Puts another asset under the same path. Still getting home shows that a successful load is
    // kept, whichever of the two keys is used.
    engine::Resources::Register("Views/Home", TemplateAsset::Create(engine::Prefab("Other")));
    EXPECT_EQ(folder.Find<TemplateAsset>("Views/Home"), home);

    // The expected type filters the load: a text asset is no template.
    folder.assets.push_back(Entry("note", nullptr, "Views/Note"));
    folder.OnAfterDeserialize();
    engine::Resources::Register("Views/Note", std::make_shared<engine::TextAsset>("Note", "x"));
    // Asks for the base Object, which a text asset would satisfy, so the null comes from the
    // filtered load and not from the final cast.
    EXPECT_EQ(folder.Get<engine::Object>(1), nullptr);
}

TEST_F(AssetFolderTest, AProviderSearchesOnlyTheFirstFolderOfAFittingType) {
    auto first = std::make_shared<AssetFolder>();
    first->SetAssetType<Sprite>();
    first->assets = {Entry("icon", MakeSprite("icon"))};
    auto second = std::make_shared<AssetFolder>();
    second->SetAssetType<Sprite>();
    second->assets = {Entry("badge", MakeSprite("badge"))};
    auto templates = std::make_shared<AssetFolder>();
    templates->SetAssetType<TemplateAsset>();
    templates->assets = {Entry("badge", TemplateAsset::Create(engine::Prefab("Badge")))};

    ScriptableAssetProvider provider;
    // The template folder comes first and also has a "badge", but its type doesn't fit a Sprite
    // request. The search settles on first, and the badge sprite in second is not reached.
    provider.folders = {templates, first, second};
    EXPECT_NE(provider.GetAsset<Sprite>("icon"), nullptr);
    EXPECT_EQ(provider.GetAsset<Sprite>("badge"), nullptr);
    EXPECT_NE(provider.GetAsset<TemplateAsset>("badge"), nullptr);
    // No folder is typed for text assets, so the matching id "icon" doesn't help.
    EXPECT_EQ(provider.GetAsset<engine::TextAsset>("icon"), nullptr);
}

TEST_F(AssetFolderTest, ASceneProviderIsOfferedWhileEnabled) {
    auto* go = engine::GameObject::Create("Assets");
    // Kept inactive until the folders are filled in, which also allows a lookup before the
    // provider is on offer.
    go->SetActive(false);
    auto* provider = go->AddComponent<SceneAssetProvider>();
    auto folder = std::make_shared<AssetFolder>();
    folder->SetAssetType<Sprite>();
    const auto icon = MakeSprite("icon");
    folder->assets = {Entry("icon", icon)};
    provider->folders = {folder};
    EXPECT_EQ(VantrelApi::Asset()->GetAsset<Sprite>("icon"), nullptr);
    go->SetActive(true);
    EXPECT_EQ(VantrelApi::Asset()->GetAsset<Sprite>("icon"), icon);
    // Disables the component while its object stays active; that alone withdraws the provider.
    provider->setEnabled(false);
    EXPECT_EQ(VantrelApi::Asset()->GetAsset<Sprite>("icon"), nullptr);
}

TEST_F(AssetFolderTest, PickerNotifiesItsHostOnlyForANewIndex) {
    auto* go = engine::GameObject::Create("Picker");
    auto* picker = go->AddComponent<TemplatePicker>();
    const auto a = TemplateAsset::Create(engine::Prefab("A"));
    const auto b = TemplateAsset::Create(engine::Prefab("B"));
    picker->picker()->assets = {Entry("a", a), Entry("b", b)};
    std::vector<std::shared_ptr<TemplateAsset>> announced;
    picker->OnTemplateChange += engine::Delegate<std::shared_ptr<TemplateAsset>>::Owned(
        &announced, [&announced](std::shared_ptr<TemplateAsset> t) { announced.push_back(t); });

    LogCapture log;
    picker->picker()->SetActiveIndex(0);
    // A new picker already stands at index 0, so choosing 0 logs the warning and tells no
    // listener.
    EXPECT_EQ(log.messages(LogType::Warning), std::vector<std::string>{"Same: 0 | 0"});
    EXPECT_TRUE(announced.empty());
    picker->picker()->SetActiveIndex(1);
    picker->picker()->SetActiveIndex(-1);
    // Index -1 means nothing is picked. It counts as a change and is announced as null.
    EXPECT_EQ(announced, (std::vector<std::shared_ptr<TemplateAsset>>{b, nullptr}));
    EXPECT_EQ(picker->picker()->GetPickedAssetId(), std::nullopt);
    // Writing the field directly goes round SetActiveIndex, so an index past the end can be tried
    // without a notification. The id lookup has to cope with it as it does with -1.
    picker->picker()->activeIndex = 5;
    EXPECT_EQ(picker->picker()->GetPickedAssetId(), std::nullopt);
    picker->picker()->activeIndex = 0;
    EXPECT_EQ(picker->picker()->GetPickedAssetId(), "a");

    // A chosen asset that is no template is an invalid cast, not a null.
    picker->picker()->assets.push_back(Entry("sprite", MakeSprite("sprite")));
    // The new entry is at index 2, after the two templates. The pickers share the entry type, so
    // nothing stops a sprite from being listed here until it is picked.
    EXPECT_THROW(picker->picker()->SetActiveIndex(2), engine::InvalidCastException);
}

TEST_F(AssetFolderTest, AFolderTellsAChangeHandlingHost) {
    struct Host : engine::Behaviour, IAssetFolderChange {
        int changes = 0;
        void OnAssetFolderChanged() override { ++changes; }
    };
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    AssetFolder folder;
    // With no host set this call must do nothing, which is why the count below is 1 and not 2.
    folder.OnChangeInternal();
    folder.host = host;
    EXPECT_EQ(folder.changeHandler(), host);
    folder.OnChangeInternal();
    EXPECT_EQ(host->changes, 1);
}

TEST_F(AssetFolderTest, SpritePickerWritesImagesAndRenderersAndWarnsForOtherTargets) {
    const auto sprite = MakeSprite("icon", 64, 32);
    // One round for each supported target type; the size is checked for the image alone.
    for (const bool image : {true, false}) {
        auto* go = engine::GameObject::Create("Icon");
        go->AddComponent<engine::RectTransform>();
        engine::Component* target =
            image ? static_cast<engine::Component*>(go->AddComponent<engine::ui::Image>())
                  : go->AddComponent<engine::SpriteRenderer>();
        auto* picker = go->AddComponent<SpritePicker>();
        picker->target = target;
        picker->setNativeSize = true;
        // The picker starts at index 0, so an empty entry takes that place and choosing the icon
        // at 1 is a real change.
        picker->picker()->assets = {Entry("none", nullptr), Entry("icon", sprite)};
        picker->picker()->SetActiveIndex(1);
        if (image) {
            EXPECT_EQ(static_cast<engine::ui::Image*>(target)->sprite(), sprite);
            // setNativeSize makes the rect take the sprite's 64 by 32 size.
            EXPECT_EQ(go->GetComponent<engine::RectTransform>()->rect().size(), engine::Vector2(64, 32));
        } else {
            EXPECT_EQ(static_cast<engine::SpriteRenderer*>(target)->sprite(), sprite);
        }
        EXPECT_EQ(picker->FindSpriteById("icon"), sprite);
    }
    auto* go = engine::GameObject::Create("Other");
    auto* picker = go->AddComponent<SpritePicker>();
    // A RectTransform is a component, but neither an image nor a sprite renderer.
    picker->target = go->AddComponent<engine::RectTransform>();
    picker->picker()->assets = {Entry("icon", sprite)};
    LogCapture log;
    // Going to -1 first makes the later 0 a change as well. Both picks reach the target, even the
    // one without a sprite, so two warnings are expected.
    picker->picker()->SetActiveIndex(-1);
    picker->picker()->SetActiveIndex(0);
    EXPECT_EQ(log.messages(LogType::Warning),
              (std::vector<std::string>{"Unhandled type : RectTransform", "Unhandled type : RectTransform"}));
    log.Clear();
    // With no target there is nothing to write to, and the picker stays quiet instead of warning.
    picker->target = {};
    picker->picker()->SetActiveIndex(-1);
    EXPECT_TRUE(log.messages(LogType::Warning).empty());
}

TEST_F(AssetFolderTest, AMetaFolderGivesEntriesWithoutMetaANewRecord) {
    struct Meta : IAssetMeta {
        int rarity = 3;
    };
    AssetFolderT<Meta> folder;
    AssetInfo entry("a", nullptr);
    folder.EnsureMeta(entry);
    ASSERT_NE(std::dynamic_pointer_cast<Meta>(entry.meta), nullptr);
    const auto kept = entry.meta;
    folder.EnsureMeta(entry);
    // Compares pointers: a second call must keep the record, or values stored in it would be lost.
    EXPECT_EQ(entry.meta, kept);
}

TEST_F(AssetFolderTest, AFolderReadFromJsonTypesItsResourceLoads) {
    const std::string text =
        R"({"assetTypeName": ")" + AssetTypeInfo::Of<TemplateAsset>().fullName() +
        R"(", "loadMode": 2, "assets": [{"id": "home", "index": 0, "resourcePath": "Views/Home"},
                             {"id": "note", "index": 1, "resourcePath": "Views/Note"}]})";
    const auto folder = engine::JsonSerializer::FromJson<AssetFolder>(text);
    EXPECT_EQ(folder.loadMode, AssetLoadMode::Resources);
    ASSERT_EQ(folder.count(), 2);
    // The entries carry the folder's type after reading, without a call to OnAfterDeserialize
    // here.
    EXPECT_EQ(folder.assets[1].expectedType, &AssetTypeInfo::Of<TemplateAsset>());
    const auto home = TemplateAsset::Create(engine::Prefab("HomeScreen"));
    engine::Resources::Register("Views/Home", home);
    engine::Resources::Register("Views/Note", std::make_shared<engine::TextAsset>("Note", "x"));
    // The lookups work on a mutable copy, so folder itself stays as it was read for the round trip
    // below.
    AssetFolder loaded = folder;
    EXPECT_EQ(loaded.Find<TemplateAsset>("home"), home);
    // The text asset exists under the path but isn't a template, so the load gives null even for
    // the base type.
    EXPECT_EQ(loaded.Find<engine::Object>("note"), nullptr);

    const auto again = engine::JsonSerializer::FromJson<AssetFolder>(engine::JsonSerializer::ToJson(folder));
    EXPECT_EQ(again.assets[1].resourcePath, "Views/Note");
    // A number where the list of entries belongs must raise an error, not give an empty folder.
    EXPECT_THROW(engine::JsonSerializer::FromJson<AssetFolder>(R"({"assets": 3})"), engine::JsonError);
}

}  // namespace
}  // namespace Keltonar::Vantrel::testing
