#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Async/Routine.h"
#include "platform/Async/Task.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Tween/Ease.h"
#include "platform/Tween/Tween.h"
#include "platform/UI/Animator.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"
#include "profile/Config/Song.h"
#include "profile/Config/SongDifficulty.h"
#include "screens/UI/Common/SpriteRequest.h"

namespace Screens {

// The card that introduces a song: cover, title, artist, difficulty and tempo on a background chosen by
// difficulty. For a random song, its shuffle rolls covers of random songs diagonally through the cover
// frame, from top left to bottom right, before the real cover lands.
class SongCard : public engine::Behaviour {
public:
    static constexpr const char* StartState = "SongCard_Start";
    static constexpr const char* FadeInState = "SongCard_Fade_In";
    static constexpr const char* FadeOutState = "SongCard_Fade_Out";
    static constexpr float PopInSeconds = 0.3f;
    static constexpr float LandingSeconds = 0.5f;
    // One over the square root of two: the roll's diagonal.
    static constexpr float Diagonal = 0.70710677f;

    // Scene settings.
    engine::Ref<engine::ui::Image> _coverImage;
    // The frame the rolling covers move in.
    engine::Ref<engine::RectTransform> _coverImageContainer;
    engine::Ref<engine::ui::Image> _rollingImage1;
    engine::Ref<engine::ui::Image> _rollingImage2;
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Text> _artist;
    engine::Ref<engine::ui::Text> _difficulty;
    engine::Ref<engine::ui::Text> _bpm;
    engine::Ref<engine::ui::Image> _bg;
    // Indexed by difficulty: Easy, Medium, Hard.
    std::vector<std::shared_ptr<engine::Sprite>> _bgSprites;
    engine::Ref<engine::Animator> _shuffleAnimator;
    // The regular rolls take this long in all.
    float _shuffleDuration = 2;
    // How many regular rolls, and the most covers loaded for them.
    int32_t _shuffleCycles = 10;
    // The roll distance; each shuffle takes the frame's height.
    float _rollingImageHeight = 200;

    float ShuffleDuration() const { return _shuffleDuration; }
    // The covers of the running or last shuffle, in the order they arrived (and its target last, when it
    // was not among them).
    const std::vector<std::shared_ptr<engine::Sprite>>& loadedSprites() const { return _loadedSprites; }
    bool IsShuffling() const { return _shuffleRoutine.IsRunning(); }

    // The song's texts and background; its cover is put in when it arrives.
    void Setup(const LiveContent::Song& song);
    void Setup(const std::string& songTitle, const std::string& songArtist,
               LiveContent::SongDifficulty difficulty, int32_t bpm,
               std::shared_ptr<engine::Sprite> songCoverImage);
    void PlayFadeInAnimation();
    void PlayFadeOutAnimation();
    // Stops a running shuffle where it stands and starts one that lands on the cover shown now (a cover
    // still loading is not waited for).
    void PlayShuffleAnimation();

protected:
    void OnDestroy() override;

private:
    void SetTexts(const std::string& songTitle, const std::string& songArtist,
                  LiveContent::SongDifficulty difficulty, int32_t bpm);
    void PlayState(const char* state);
    void PopIn();
    bool HasRollingParts() const { return _rollingImage1 && _rollingImage2 && _coverImageContainer; }
    engine::Task<> Shuffle(std::shared_ptr<engine::Sprite> target);
    // Loads up to _shuffleCycles covers of random songs of the main list, one after another.
    engine::Task<> LoadCovers();
    // Moves both rolling images one step along the diagonal and waits for the first to get there.
    engine::Task<> Roll(float seconds, engine::Ease ease);
    // Puts the image farther along the roll one step behind the other, showing the next cover.
    void Recycle(int32_t nextSprite);
    engine::Vector2 RollStep() const {
        return {Diagonal * _rollingImageHeight, -Diagonal * _rollingImageHeight};
    }
    const std::shared_ptr<engine::Sprite>& SpriteAt(int32_t index) const;
    void EndShuffle(const std::shared_ptr<engine::Sprite>& target);

    engine::Routine _shuffleRoutine;
    std::vector<std::shared_ptr<engine::Sprite>> _loadedSprites;
    SpriteRequest _coverRequest;
};

}  // namespace Screens
