/*
 * Covers materials, per-renderer property blocks, and sprites with the renderer that draws them.
 * Much of it is about who shares what: copied materials and blocks hold their own values, a
 * renderer shares its material until a private one is asked for, and textures are shared by
 * reference count. Properties can be reached by name or by numeric id, and both must lead to the
 * same value. The sprite tests check sizes derived from pixels and the refusal of bad input.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Core/GameObject.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/MaterialPropertyBlock.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Rendering/Shader.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Rendering/SpriteRenderer.h"
#include "platform/Rendering/Texture2D.h"
#include "platform/tests/support/EngineTest.h"

namespace engine {
namespace {

class MaterialTest : public testing::EngineTest {};

TEST_F(MaterialTest, PropertiesKeywordsAndQueue) {
    Material material("Unlit", "tile");
    EXPECT_EQ(material.color(), Color(1, 1, 1, 1));
    EXPECT_EQ(material.mainTexture(), nullptr);
    EXPECT_EQ(material.renderQueue(), Material::GeometryQueue);
    EXPECT_FALSE(material.HasProperty("_Cutoff"));
    // Reading a property that was never set gives zero instead of failing.
    EXPECT_EQ(material.GetFloat("_Cutoff"), 0.0f);

    auto texture = std::make_shared<Texture2D>(64, 32, "atlas");
    material.SetFloat("_Cutoff", 0.25f);
    material.SetColor("_Tint", {0.5f, 0, 0, 1});
    material.setMainTexture(texture);
    material.EnableKeyword("FADE");
    // Enabling a keyword twice keeps one entry, so a single disable is enough to remove it.
    material.EnableKeyword("FADE");
    material.setRenderQueue(3000);
    EXPECT_TRUE(material.HasProperty("_Cutoff"));
    EXPECT_EQ(material.GetFloat("_Cutoff"), 0.25f);
    EXPECT_EQ(material.GetColor("_Tint"), Color(0.5f, 0, 0, 1));
    EXPECT_EQ(material.mainTexture(), texture);
    EXPECT_EQ(material.shaderKeywords(), std::vector<std::string>{"FADE"});
    material.DisableKeyword("FADE");
    EXPECT_FALSE(material.IsKeywordEnabled("FADE"));
    // A negative queue drops the override of 3000, and the material falls back to the geometry
    // queue.
    material.setRenderQueue(-1);
    EXPECT_EQ(material.renderQueue(), Material::GeometryQueue);
}

TEST_F(MaterialTest, CopiesAreIndependentAndCopyingPropertiesKeepsTheName) {
    Material original("Unlit", "shared");
    original.SetFloat("_Glow", 2.0f);
    original.EnableKeyword("GLOW");
    original.setRenderQueue(2500);

    Material copy(original);
    EXPECT_EQ(copy.name(), "shared");
    // A copy takes over the name and the values but gets an instance id of its own.
    EXPECT_NE(copy.GetInstanceID(), original.GetInstanceID());
    EXPECT_EQ(copy.GetFloat("_Glow"), 2.0f);
    EXPECT_TRUE(copy.IsKeywordEnabled("GLOW"));
    EXPECT_EQ(copy.renderQueue(), 2500);
    copy.setColor({1, 1, 1, 0.5f});
    EXPECT_EQ(original.color().a, 1.0f);

    Material other("Other", "other");
    // Values, including the halved alpha, move across, while the target keeps its own name and
    // shader.
    other.CopyPropertiesFromMaterial(copy);
    EXPECT_EQ(other.name(), "other");
    EXPECT_EQ(other.shaderName(), "Other");
    EXPECT_EQ(other.color().a, 0.5f);
    EXPECT_EQ(other.GetFloat("_Glow"), 2.0f);
}

TEST_F(MaterialTest, RendererSharesMaterialsUntilItsOwnCopyIsAsked) {
    auto* renderer = GameObject::Create("r")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial(), nullptr);
    // Without a shared material there is nothing to clone, so asking for an own one gives null.
    EXPECT_EQ(renderer->material(), nullptr);
    EXPECT_EQ(renderer->sortingLayerName(), "Default");

    auto shared = std::make_shared<Material>("Unlit", "tile");
    renderer->setSharedMaterial(shared);
    EXPECT_EQ(renderer->sharedMaterial(), shared);
    // The first call clones the shared material, adds " (Instance)" to the name and puts the clone
    // in the renderer. Later calls return that same clone, and `sharedMaterial()` now returns it
    // too, so code that needs the common material must keep its own pointer.
    auto own = renderer->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "tile (Instance)");
    EXPECT_EQ(renderer->material(), own);
    EXPECT_EQ(renderer->sharedMaterial(), own);

    MaterialPropertyBlock block;
    EXPECT_FALSE(renderer->HasPropertyBlock());
    block.SetColor("_Color", {1, 0, 0, 1});
    block.SetFloat("_Fill", 0.5f);
    renderer->SetPropertyBlock(block);
    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_TRUE(renderer->HasPropertyBlock());
    EXPECT_EQ(read.GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(read.GetFloat("_Fill"), 0.5f);
    EXPECT_FALSE(read.HasTexture("_MainTex"));
    // Clearing the block that was read out empties just this local copy.
    read.Clear();
    EXPECT_TRUE(read.isEmpty());
}

TEST_F(MaterialTest, PropertyBlocksKeepTheirNamesAndValuesApartFromTheirCopies) {
    MaterialPropertyBlock block;
    {
        // Names given in storage that is gone by the time they are read.
        std::string name = "_Tint";
        block.SetColor(name, {0, 1, 0, 1});
        // Reusing the string overwrites the characters behind the first name, so a block that kept
        // a pointer to them would lose "_Tint".
        name = "_Glow";
        block.SetFloat(name, 2.0f);
    }
    auto* renderer = GameObject::Create("r")->AddComponent<MeshRenderer>();
    renderer->SetPropertyBlock(block);
    // Changed after the block was handed over, so the renderer must still give green for "_Tint"
    // and know nothing of "_Edge".
    block.SetColor("_Tint", {0, 0, 1, 1});
    block.SetColor("_Edge", {1, 1, 1, 1});

    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Tint"), Color(0, 1, 0, 1));
    EXPECT_EQ(read.GetFloat("_Glow"), 2.0f);
    EXPECT_FALSE(read.HasColor("_Edge"));
    // A name set as a colour does not count as a float.
    EXPECT_FALSE(read.HasFloat("_Tint"));
    EXPECT_EQ(block.GetColor("_Tint"), Color(0, 0, 1, 1));
    EXPECT_EQ(block.GetColor("_Edge"), Color(1, 1, 1, 1));
}

TEST_F(MaterialTest, PropertyIdsNameTheSamePropertyAsTheirNames) {
    const int32_t tint = Shader::PropertyToID("_Tint");
    // The name is put together at run time, so the match has to come from its characters and not
    // from the address of a literal.
    EXPECT_EQ(Shader::PropertyToID(std::string("_Ti") + "nt"), tint);
    EXPECT_NE(Shader::PropertyToID("_Tint2"), tint);

    MaterialPropertyBlock block;
    block.SetColor(tint, {1, 0, 0, 1});
    // Written by name over the value set by id: both reach one slot, so green replaces red.
    block.SetColor("_Tint", {0, 1, 0, 1});
    EXPECT_EQ(block.GetColor(tint), Color(0, 1, 0, 1));
    // Kinds keep apart under one id.
    block.SetFloat(tint, 3.0f);
    EXPECT_EQ(block.GetFloat("_Tint"), 3.0f);
    EXPECT_EQ(block.GetColor("_Tint"), Color(0, 1, 0, 1));
    EXPECT_FALSE(block.HasVector(tint));
    EXPECT_FALSE(block.HasColor("_Tint2"));
}

// A renderer reuses its copy's storage for a block of the same shape; any other shape replaces it whole.
TEST_F(MaterialTest, SettingBlocksOfOtherShapesLeavesNothingOfTheLastOne) {
    auto* renderer = GameObject::Create("r")->AddComponent<MeshRenderer>();
    const auto texture = std::make_shared<Texture2D>(4, 4);
    MaterialPropertyBlock wide;
    wide.SetColor("_Color", {1, 0, 0, 1});
    wide.SetColor("_Edge", {0, 0, 1, 1});
    wide.SetTexture("_MainTex", texture);
    MaterialPropertyBlock narrow;
    narrow.SetColor("_Edge", {0, 1, 0, 1});

    // One block to set, with what must be read back after it: whether "_Color" is present, the
    // edge colour, and whether the texture is present.
    struct Step {
        const MaterialPropertyBlock* block;
        bool color;
        Color edge;
        bool mainTexture;
    };
    // Setting `wide` twice takes the same-shape path, and going to `narrow` and back changes the
    // shape both ways. A colour or texture left over from `wide` would show up in the `narrow`
    // row.
    const Step steps[] = {{&wide, true, {0, 0, 1, 1}, true},
                          {&wide, true, {0, 0, 1, 1}, true},
                          {&narrow, false, {0, 1, 0, 1}, false},
                          {&wide, true, {0, 0, 1, 1}, true}};
    for (const Step& step : steps) {
        renderer->SetPropertyBlock(*step.block);
        // A new block for each step, so nothing from the previous read can hide a missing value.
        MaterialPropertyBlock read;
        renderer->GetPropertyBlock(read);
        EXPECT_EQ(read.HasColor("_Color"), step.color);
        EXPECT_EQ(read.GetColor("_Edge"), step.edge);
        EXPECT_EQ(read.GetTexture("_MainTex"), step.mainTexture ? texture : nullptr);
    }
    // Setting an empty block removes the overrides and releases the renderer's hold on the
    // texture. That leaves two owners, the local `texture` and `wide`.
    renderer->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(renderer->HasPropertyBlock());
    // The renderer's copy shares the texture; the caller's block still holds its own reference.
    EXPECT_EQ(texture.use_count(), 2);
}

TEST_F(MaterialTest, ARendererBlockChangedInPlaceKeepsItsOtherPropertiesAndIsReadBack) {
    auto* renderer = GameObject::Create("r")->AddComponent<MeshRenderer>();
    const int32_t color = Shader::PropertyToID("_Color");
    MaterialPropertyBlock set;
    set.SetColor(color, {1, 0, 0, 1});
    set.SetFloat("_Glow", 2);
    renderer->SetPropertyBlock(set);

    // The block is returned by reference, so this changes the renderer's own copy without setting
    // a block again. "_Glow" must come through untouched.
    renderer->propertyBlock().SetColor(color, {0, 1, 0, 0.5f});
    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor(color), (Color{0, 1, 0, 0.5f}));
    EXPECT_FLOAT_EQ(read.GetFloat("_Glow"), 2);
    EXPECT_EQ(set.GetColor(color), (Color{1, 0, 0, 1})) << "the block that was set is a copy";

    // A renderer without overrides gets them from its first change in place.
    auto* fresh = GameObject::Create("fresh")->AddComponent<MeshRenderer>();
    EXPECT_FALSE(fresh->HasPropertyBlock());
    fresh->propertyBlock().SetColor(color, {0, 0, 1, 1});
    EXPECT_TRUE(fresh->HasPropertyBlock());
    // Having a block depends on its content: once emptied in place, the renderer counts as having
    // none.
    fresh->propertyBlock().Clear();
    EXPECT_FALSE(fresh->HasPropertyBlock());
}

TEST_F(MaterialTest, SpriteKeepsRectBordersAndScale) {
    auto texture = std::make_shared<Texture2D>(256, 512);
    auto sprite = Sprite::Create(texture, Rect(0, 0, 128, 256), {0.5f, 0}, 64, {8, 32, 8, 16}, "tile");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->rect().width, 128);
    EXPECT_EQ(sprite->border(), Vector4(8, 32, 8, 16));
    // The pivot is given as a fraction of the rectangle and read back in pixels: 0.5 * 128 = 64
    // and 0 * 256 = 0.
    EXPECT_EQ(sprite->pivot(), Vector2(64, 0));
    // The size is pixels divided by pixels per unit: 128 / 64 = 2 and 256 / 64 = 4.
    EXPECT_EQ(sprite->size(), Vector2(2, 4));
}

TEST_F(MaterialTest, SpriteRendererSizeFollowsItsDrawMode) {
    auto sprite =
        Sprite::Create(std::make_shared<Texture2D>(200, 100), Rect(0, 0, 200, 100), {0.5f, 0.5f}, 100);
    auto* renderer = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    // Without a sprite the size is zero.
    EXPECT_EQ(renderer->size(), Vector2(0, 0));
    renderer->setSprite(sprite);
    EXPECT_EQ(renderer->size(), Vector2(2, 1));
    // Until a size is set, sliced mode starts from the sprite's natural size, 200 / 100 by 100 /
    // 100.
    renderer->setDrawMode(SpriteDrawMode::Sliced);
    EXPECT_EQ(renderer->size(), Vector2(2, 1));
    // The negative height is clamped to zero, while the width is kept as given.
    renderer->setSize({5, -1});
    EXPECT_EQ(renderer->size(), Vector2(5, 0));
    // Simple mode ignores the size that was set and reports the sprite's own. The set size is not
    // lost, as the switch to tiled mode brings (5, 0) back.
    renderer->setDrawMode(SpriteDrawMode::Simple);
    EXPECT_EQ(renderer->size(), Vector2(2, 1));
    renderer->setDrawMode(SpriteDrawMode::Tiled);
    EXPECT_EQ(renderer->size(), Vector2(5, 0));
    EXPECT_EQ(renderer->color, Color(1, 1, 1, 1));
}

TEST_F(MaterialTest, InvalidSpritesAreRefused) {
    testing::LogCapture log;
    auto texture = std::make_shared<Texture2D>(64, 64);
    struct Case {
        const char* what;
        std::shared_ptr<Texture2D> texture;
        Rect rect;
        float pixelsPerUnit;
        Vector4 border;
    };
    // Each row breaks one rule. The second reaches 60 + 8 = 68 in a texture 64 wide, and the last
    // has borders of 5 + 4 = 9 across a width of 8.
    const Case cases[] = {
        {"no texture", nullptr, Rect(0, 0, 8, 8), 100, {}},
        {"outside the texture", texture, Rect(60, 0, 8, 8), 100, {}},
        {"empty rectangle", texture, Rect(0, 0, 0, 8), 100, {}},
        {"zero pixels per unit", texture, Rect(0, 0, 8, 8), 0, {}},
        {"negative border", texture, Rect(0, 0, 8, 8), 100, {-1, 0, 0, 0}},
        {"borders wider than the rectangle", texture, Rect(0, 0, 8, 8), 100, {5, 0, 4, 0}},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the count below proves that this refusal logged exactly one
        // error.
        log.Clear();
        EXPECT_EQ(Sprite::Create(c.texture, c.rect, {0.5f, 0.5f}, c.pixelsPerUnit, c.border), nullptr)
            << c.what;
        EXPECT_EQ(log.Count(LogType::Error), 1) << c.what;
    }
}

}  // namespace
}  // namespace engine
