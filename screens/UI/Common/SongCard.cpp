/*
 * Fills a song card and runs its shuffle as a coroutine. PlayShuffleAnimation remembers the cover
 * on show, then Shuffle pops the card in, loads random covers, hides the cover image and rolls two
 * images in its place. After each regular roll, Recycle moves the image that has left the centre
 * back behind the other, so two images are enough for any number of covers. EndShuffle puts the
 * remembered cover back. Scene parts can go away during a wait, so they are checked again after
 * it.
 */
#include "screens/UI/Common/SongCard.h"

#include <fmt/format.h>

#include <algorithm>

#include "match_flow/Gameplay/SongCover.h"
#include "platform/Async/Waits.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"
#include "platform/Tween/Tweens.h"
#include "platform/Util/Random.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/BalancyDataBindingExtensions.h"

namespace Screens {
namespace {

// Moves the rectangle by offset in anchored position.
std::shared_ptr<engine::Tween> MoveBy(engine::RectTransform* rect, engine::Vector2 offset, float seconds,
                                      engine::Ease ease) {
    // The start is read once, here, so a new move must begin after the last one has ended, or its
    // steps no longer add up.
    const engine::Vector2 from = rect->anchoredPosition();
    const engine::Vector2 to = from + offset;
    auto tween = engine::Tweens::To(0, 1, seconds,
                                    [handle = engine::Ref<engine::RectTransform>(rect), from, to](float t) {
                                        if (handle) handle->setAnchoredPosition(from + (to - from) * t);
                                    });
    tween->SetEase(ease).SetLink(rect->gameObject());
    return tween;
}

// How far along the roll's diagonal a position lies.
float Progress(const engine::RectTransform& rect) {
    const engine::Vector2 position = rect.anchoredPosition();
    // Projects the position on the direction of RollStep. With a frame 200 high, the centre gives
    // 0, one step ahead at about (141.4, -141.4) gives 200, and one step behind gives -200.
    return position.x * SongCard::Diagonal - position.y * SongCard::Diagonal;
}

// Centred in the frame at the frame's size.
void FitToFrame(engine::RectTransform& rect, engine::Vector2 size) {
    // With both anchors on one point, the size delta is the actual size and anchored position (0,
    // 0) is the centre of the frame.
    rect.setAnchorMin({0.5f, 0.5f});
    rect.setAnchorMax({0.5f, 0.5f});
    rect.setPivot({0.5f, 0.5f});
    rect.setSizeDelta(size);
}

}  // namespace

void SongCard::OnDestroy() {
    _shuffleRoutine.Stop();
}

void SongCard::Setup(const LiveContent::Song& song) {
    SetTexts(song.Title, song.Artist, song.Difficulty, song.Tempo);
    if (_coverImage) MatchFlow::SongCover::Load(song, _coverRequest.For(_coverImage.get()));
}

void SongCard::Setup(const std::string& songTitle, const std::string& songArtist,
                     LiveContent::SongDifficulty difficulty, int32_t bpm,
                     std::shared_ptr<engine::Sprite> songCoverImage) {
    SetTexts(songTitle, songArtist, difficulty, bpm);
    // Supersedes a cover still loading for an earlier song.
    if (_coverImage) _coverRequest.For(_coverImage.get())(std::move(songCoverImage));
}

void SongCard::SetTexts(const std::string& songTitle, const std::string& songArtist,
                        LiveContent::SongDifficulty difficulty, int32_t bpm) {
    if (_title) _title->setText("Song: " + songTitle);
    if (_artist) _artist->setText("Artist: " + songArtist);
    if (_difficulty)
        _difficulty->setText("Difficulty: " + BalancyDataBindingExtensions::GetDisplayName(difficulty));
    if (_bpm) _bpm->setText(fmt::format("BPM: {}", bpm));
    // A negative value turns into a huge index, so one bounds check covers both ends; outside it
    // the old background stays.
    const auto index = static_cast<size_t>(difficulty);
    if (_bg && index < _bgSprites.size()) _bg->setSprite(_bgSprites[index]);
}

void SongCard::PlayFadeInAnimation() {
    PlayState(FadeInState);
}

void SongCard::PlayFadeOutAnimation() {
    PlayState(FadeOutState);
}

void SongCard::PlayState(const char* state) {
    if (_shuffleAnimator) _shuffleAnimator->Play(state);
}

void SongCard::PlayShuffleAnimation() {
    if (!_coverImage) return;
    // Two routines must not move the same images. Shuffle hides the cover image but leaves its
    // sprite in place, so a restart in mid-roll still finds a cover to end on.
    _shuffleRoutine.Stop();
    _shuffleRoutine = StartCoroutine([this, target = _coverImage->sprite()] { return Shuffle(target); });
}

void SongCard::PopIn() {
    if (!_shuffleAnimator) return;
    engine::Transform* card = _shuffleAnimator->transform();
    // A pop-in still running from an earlier shuffle would fight the new one over the scale.
    engine::Tweens::Kill(card->gameObject());
    card->setLocalScale({0, 0, 0});
    engine::Tweens::Scale(card, {1, 1, 1}, PopInSeconds)->SetEase(engine::Ease::OutBack);
    PlayState(StartState);
}

// Runs as a routine of the card, so every wait ends with it.
engine::Task<> SongCard::Shuffle(std::shared_ptr<engine::Sprite> target) {
    PopIn();
    if (!HasRollingParts()) {
        engine::Debug::LogWarning("Rolling images or container not assigned!");
        co_return;
    }
    co_await LoadCovers();
    // Parts of the card may have gone while the covers loaded.
    if (_loadedSprites.empty() || !HasRollingParts() || !_coverImage) co_return;
    // The target joins the covers only after the check for an empty list, so it does not keep a
    // shuffle going by itself.
    if (target && std::find(_loadedSprites.begin(), _loadedSprites.end(), target) == _loadedSprites.end())
        _loadedSprites.push_back(target);

    _coverImage->gameObject()->SetActive(false);
    _rollingImage1->gameObject()->SetActive(true);
    _rollingImage2->gameObject()->SetActive(true);
    const engine::Vector2 frame = _coverImageContainer->rect().size();
    // RollStep reads this height, so it has to be set before the images are placed. The step is as
    // long as the frame is high: 200 gives about (141.4, -141.4).
    _rollingImageHeight = frame.y;
    auto* first = _rollingImage1->GetComponent<engine::RectTransform>();
    auto* second = _rollingImage2->GetComponent<engine::RectTransform>();
    FitToFrame(*first, frame);
    FitToFrame(*second, frame);
    first->setAnchoredPosition({0, 0});
    _rollingImage1->setSprite(SpriteAt(0));
    second->setAnchoredPosition(-RollStep());
    _rollingImage2->setSprite(SpriteAt(1));

    // Cover 0 starts at the centre and cover 1 one step behind. After the first roll cover 1 is
    // centred, and Recycle(2) puts cover 2 behind it; after the second, cover 2 is centred and
    // cover 3 waits.
    int32_t shown = 0;
    for (int32_t i = 0; i < _shuffleCycles; ++i) {
        co_await Roll(_shuffleDuration / static_cast<float>(_shuffleCycles), engine::Ease::Linear);
        // Recycle uses both images without checking them.
        if (!HasRollingParts()) co_return;
        ++shown;
        Recycle(shown + 1);
    }
    // The landing comes on top of the regular rolls: with the default settings, 2 seconds of
    // rolling and then 0.5 more. Without a target it is left out.
    if (target) co_await Roll(LandingSeconds, engine::Ease::OutCubic);
    if (HasRollingParts() && _coverImage) EndShuffle(target);
}

engine::Task<> SongCard::LoadCovers() {
    // A shuffle that finds nothing to load must not roll the covers of the one before.
    _loadedSprites.clear();
    const auto list = BalancyDataBinding::MainSongList();
    if (!list) co_return;
    std::vector<std::shared_ptr<const LiveContent::Song>> candidates;
    for (const auto& song : list->Songs())
        if (song && song->CoverImage) candidates.push_back(song);
    if (candidates.empty()) co_return;

    // With 10 cycles and 4 candidates, 4 covers are loaded and SpriteAt repeats them. Picks are
    // independent, so one song can come up twice.
    const int32_t count = std::min(_shuffleCycles, static_cast<int32_t>(candidates.size()));
    for (int32_t i = 0; i < count; ++i) {
        const auto& song = candidates[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
        // A cover that does not come still counts: it rolls through as a blank image.
        const auto arrived = std::make_shared<bool>(false);
        // The callback can outlive both the routine and the card, so the flag is shared and the
        // card is held by a checked reference.
        MatchFlow::SongCover::Load(*song, [self = engine::Ref<SongCard>(this), arrived](auto sprite) {
            *arrived = true;
            if (self) self->_loadedSprites.push_back(std::move(sprite));
        });
        co_await engine::WaitUntil([arrived] { return *arrived; });
    }
}

engine::Task<> SongCard::Roll(float seconds, engine::Ease ease) {
    const engine::Vector2 step = RollStep();
    // Both moves get the same step, time and easing, which keeps the images exactly one step
    // apart.
    const auto lead = MoveBy(_rollingImage1->GetComponent<engine::RectTransform>(), step, seconds, ease);
    MoveBy(_rollingImage2->GetComponent<engine::RectTransform>(), step, seconds, ease);
    co_await engine::Tweens::AwaitCompletion(lead);
}

void SongCard::Recycle(int32_t nextSprite) {
    engine::ui::Image* ahead = _rollingImage1.get();
    engine::ui::Image* behind = _rollingImage2.get();
    // The images swap roles after each roll, so the leading one is found by its position and not
    // by its name.
    if (Progress(*behind->GetComponent<engine::RectTransform>()) >
        Progress(*ahead->GetComponent<engine::RectTransform>()))
        std::swap(ahead, behind);
    const engine::Vector2 behindPosition = behind->GetComponent<engine::RectTransform>()->anchoredPosition();
    ahead->GetComponent<engine::RectTransform>()->setAnchoredPosition(behindPosition - RollStep());
    ahead->setSprite(SpriteAt(nextSprite));
}

const std::shared_ptr<engine::Sprite>& SongCard::SpriteAt(int32_t index) const {
    // The list must not be empty, as the remainder would divide by zero. With 5 sprites, index 11
    // wraps to 1.
    return _loadedSprites[static_cast<size_t>(index) % _loadedSprites.size()];
}

void SongCard::EndShuffle(const std::shared_ptr<engine::Sprite>& target) {
    _coverRequest.For(_coverImage.get())(target);
    // Undoes the swap made when the rolling began: the cover image returns and the rolling ones
    // hide.
    _coverImage->gameObject()->SetActive(true);
    _rollingImage1->gameObject()->SetActive(false);
    _rollingImage2->gameObject()->SetActive(false);
    PlayState(FadeInState);
}

}  // namespace Screens
