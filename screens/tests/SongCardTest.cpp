/*
 * Instantiates a song card in the menu scene, sets it up for one target song and follows its cover
 * shuffle frame by frame. A shuffle loads covers of other songs, rolls two images past each other
 * in turn and lands on the target's cover, after which the fixed cover image is shown again. The
 * tests read the card's own fields, and two of them recover the rolls from the images' x
 * positions. SetUp has to load the songs and register their pictures before the card is set up, or
 * there would be no cover to deliver.
 */
#include "screens/UI/Common/SongCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/Prefab.h"
#include "platform/Rendering/Texture2D.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/UI/Animator.h"
#include "platform/Util/Random.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/AssetHubs/LivePictureLoader.h"
#include "profile/Config/BalancyDataBinding.h"
#include "screens/Scene/Templates/SongCardTemplate.h"
#include "screens/tests/MenuTest.h"

namespace screens_testing {
namespace {

using Screens::SongCard;

// Three songs of the main list with covers, and a fourth one, outside it, whose cover is the target.
engine::Json CardContent() {
    // Starts from the shared menu content and replaces its songs and song list, so the rest of the
    // menu still finds what it needs.
    engine::Json content = engine::JsonSerializer::Parse(kMenuContent);
    content["Song"] = engine::Json::parse(R"([
      {"uid": "s1", "id": "A", "title": "Song A", "coverImage": {"id": "cover_a"}},
      {"uid": "s2", "id": "B", "title": "Song B", "coverImage": {"id": "cover_b"}, "hidden": true},
      {"uid": "s3", "id": "C", "title": "Song C", "coverImage": {"id": "cover_c"}},
      {"uid": "s4", "id": "N", "title": "No Cover"},
      {"uid": "s5", "id": "T", "title": "Target", "artist": "Band", "difficulty": 1, "tempo": 128,
       "coverImage": {"id": "cover_t"}}])");
    content["SongList"] =
        engine::Json::parse(R"([{"uid": "sl", "id": "main", "refSongs": ["s1", "s2", "s3", "s4"]}])");
    return content;
}

class SongCardTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Load(CardContent().dump());
        // The content was replaced after the base SetUp, so lookups indexed from the earlier
        // content are dropped before GetSong is called.
        BalancyDataBinding::ResetIndexes();
        for (const char* id : {"cover_a", "cover_b", "cover_c", "cover_t"})
            LivePictureLoader::Register(id, Screens::MenuAssets::Picture(id));
        OpenMenu();
        card = engine::Instantiate(engine::Prefab(Screens::SongCardTemplate::Name), menu->root()->transform())
                   ->GetComponent<SongCard>();
        // GetSong's result is dereferenced unchecked, which relies on song T being in the content
        // above.
        card->Setup(*BalancyDataBinding::GetSong("T"));
        // The cover is delivered after Setup returns; two frames let it arrive before a test reads
        // it.
        Step(2);
        // A fixed seed makes the random choice of covers the same in every run.
        engine::Random::InitState(7);
    }
    void TearDown() override {
        LivePictureLoader::Clear();
        MenuTest::TearDown();
    }

    // Gives a readable name for an image without a sprite, so a comparison fails with a message
    // instead of following a null pointer.
    std::string SpriteName(const engine::ui::Image* image) const {
        return image->sprite() ? image->sprite()->name() : std::string("<none>");
    }

    SongCard* card = nullptr;
};

TEST_F(SongCardTest, SetupWritesTheCardsTextsAndBackgroundAndPutsTheCoverInWhenItArrives) {
    EXPECT_EQ(card->_title->text(), "Song: Target");
    EXPECT_EQ(card->_artist->text(), "Artist: Band");
    EXPECT_EQ(card->_difficulty->text(), "Difficulty: Normal");
    EXPECT_EQ(card->_bpm->text(), "BPM: 128");
    // Difficulty 1 picks the background with index 1 and is written as Normal.
    EXPECT_EQ(card->_bg->sprite(), card->_bgSprites[1]);
    EXPECT_EQ(SpriteName(card->_coverImage.get()), "cover_t");
    EXPECT_TRUE(card->_coverImage->sprite()->texture()->ignoreMipmapLimit());
}

TEST_F(SongCardTest, TheShuffleRollsTheLoadedCoversByIndexModuloTheirCountThenLandsOnTheTarget) {
    // Setup has already requested covers, so the test compares with this count instead of an
    // absolute number.
    const size_t asked = LivePictureLoader::Requests().size();
    card->PlayShuffleAnimation();
    EXPECT_EQ(card->_shuffleAnimator->currentState(), SongCard::StartState);

    // Every cover either rolling image takes, in order (each time one is put back behind the other), and
    // how long the covers roll.
    std::vector<std::string> shown;
    engine::ui::Image* images[] = {card->_rollingImage1.get(), card->_rollingImage2.get()};
    float lastX[] = {0, 0};
    int rollingFrames = 0;
    // The limit of 400 frames, over six seconds, ends the loop if the shuffle never finishes; the
    // assertion below then reports it.
    for (int frame = 0; frame < 400 && card->IsShuffling(); ++frame) {
        Step();
        // The rolling images stay inactive while the covers load, so these frames do not count as
        // rolling time.
        if (!images[0]->gameObject()->activeSelf()) continue;
        for (int i = 0; i < 2; ++i) {
            const float x = images[i]->GetComponent<engine::RectTransform>()->anchoredPosition().x;
            // Both images move towards greater x, so a drop of more than 1 means that one was put
            // back behind the other and given its next cover. In the first visible frame both
            // count, as neither has a previous position.
            if (rollingFrames == 0 || x < lastX[i] - 1) shown.push_back(SpriteName(images[i]));
            lastX[i] = x;
        }
        ++rollingFrames;
    }
    ASSERT_FALSE(card->IsShuffling());

    // Three candidates (the hidden one too, the one without a cover not), three loads, then the target.
    EXPECT_EQ(LivePictureLoader::Requests().size(), asked + 3);
    const auto& loaded = card->loadedSprites();
    ASSERT_EQ(loaded.size(), 4u);
    EXPECT_EQ(loaded.back()->name(), "cover_t");
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NE(loaded[i]->name(), "cover_t");
    // The two first covers, then one per regular roll.
    ASSERT_EQ(shown.size(), 12u);
    // Two first covers and ten rolls make twelve. The index runs through the four loaded sprites
    // three times, so the last one shown is 11 % 4 = 3, the target, and the landing ends on it.
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], loaded[i % 4]->name()) << "roll " << i;
    // Ten rolls of 0.2 s and the 0.5 s landing, each ending a frame after its tween.
    EXPECT_NEAR(rollingFrames / 60.0f, 2.5f, 0.25f);

    EXPECT_TRUE(card->_coverImage->gameObject()->activeSelf());
    EXPECT_EQ(SpriteName(card->_coverImage.get()), "cover_t");
    EXPECT_FALSE(card->_rollingImage1->gameObject()->activeSelf());
    EXPECT_FALSE(card->_rollingImage2->gameObject()->activeSelf());
    EXPECT_EQ(card->_shuffleAnimator->currentState(), SongCard::FadeInState);
}

TEST_F(SongCardTest, TheLandingRollEasesOutOverHalfASecond) {
    // A single regular roll keeps the run short, so most of the recorded positions belong to the
    // landing.
    card->_shuffleCycles = 1;
    card->_shuffleDuration = 0.2f;
    card->PlayShuffleAnimation();
    // Past the loads and the one regular roll, the landing has begun.
    auto* lead = card->_rollingImage1->GetComponent<engine::RectTransform>();
    // Positions of the first rolling image, one per frame in which it is visible. Its last
    // unbroken climb is the landing.
    std::vector<float> xs;
    for (int frame = 0; frame < 200 && card->IsShuffling(); ++frame) {
        Step();
        if (card->_rollingImage1->gameObject()->activeSelf()) xs.push_back(lead->anchoredPosition().x);
    }
    ASSERT_FALSE(card->IsShuffling());
    // The distance of one roll, taken from the container's height so that it follows the layout.
    const float step = SongCard::Diagonal * card->_coverImageContainer->rect().height;
    ASSERT_GT(xs.size(), 40u);
    // The landing starts where the recycled image jumped back behind the other one; its first sixth moves
    // more than its last half (out-cubic) and the whole of it one step.
    size_t begin = xs.size() - 1;
    // Walks back from the end as long as x does not fall; it stops at the first frame after the
    // last jump back, where the landing starts.
    while (begin > 0 && xs[begin] >= xs[begin - 1])
        --begin;
    ASSERT_GT(xs.size() - begin, 25u);
    // Five of about 30 frames are the first sixth. Out-cubic covers 1 - (5/6)^3 = 0.42 of the way
    // there and (1/2)^3 = 0.125 in the last half, so early is more than twice late.
    const float early = xs[begin + 5] - xs[begin];
    const float late = xs.back() - xs[begin + 15];
    EXPECT_GT(early, 2 * late);
    EXPECT_NEAR(xs.back() - xs[begin], step, step * 0.15f);
}

TEST_F(SongCardTest, NoCyclesLoadNothingAndNoRollImagesOnlyWarn) {
    const size_t asked = LivePictureLoader::Requests().size();
    // With zero cycles the shuffle ends before it asks for a picture, and the cover stays as Setup
    // left it.
    card->_shuffleCycles = 0;
    card->PlayShuffleAnimation();
    Step(60);
    EXPECT_FALSE(card->IsShuffling());
    EXPECT_EQ(LivePictureLoader::Requests().size(), asked);
    EXPECT_TRUE(card->_coverImage->gameObject()->activeSelf());
    EXPECT_EQ(SpriteName(card->_coverImage.get()), "cover_t");
    EXPECT_NE(card->_shuffleAnimator->currentState(), SongCard::FadeInState)
        << "an early end fades nothing in";

    engine::testing::LogCapture log;
    card->_shuffleCycles = 10;
    // One missing image is enough to end the shuffle with a warning. The cycles are back at ten,
    // so the zero from before is not what stops it.
    card->_rollingImage2 = nullptr;
    card->PlayShuffleAnimation();
    Step(60);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Rolling images or container not assigned!"));
    EXPECT_EQ(LivePictureLoader::Requests().size(), asked);
}

TEST_F(SongCardTest, FadeAnimationsPlayTheirStatesAndNothingWithoutAnAnimator) {
    card->PlayFadeOutAnimation();
    EXPECT_EQ(card->_shuffleAnimator->currentState(), SongCard::FadeOutState);
    card->PlayFadeInAnimation();
    EXPECT_EQ(card->_shuffleAnimator->currentState(), SongCard::FadeInState);
    // Both calls have to cope with a missing animator: the fade does nothing, and the card still
    // shows its target after the shuffle.
    card->_shuffleAnimator = nullptr;
    card->PlayFadeInAnimation();
    card->PlayShuffleAnimation();
    // 200 frames are 3.3 s, longer than the 2.5 s of rolling that the full shuffle takes.
    Step(200);
    EXPECT_EQ(SpriteName(card->_coverImage.get()), "cover_t");
}

}  // namespace
}  // namespace screens_testing
