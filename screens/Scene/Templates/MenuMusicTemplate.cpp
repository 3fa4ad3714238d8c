/*
 * Creates a named object holding an audio source and a music player wired to it, and returns the
 * player for the caller to keep.
 */
#include "screens/Scene/Templates/MenuMusicTemplate.h"

#include "platform/Audio/AudioSource.h"
#include "platform/Core/GameObject.h"

namespace Screens {

BgmPlayer* MenuMusicTemplate::Build(const std::string& name, engine::Transform* parent,
                                    const MenuAssets& assets) {
    engine::GameObject* music = engine::GameObject::Create(name, parent);
    auto* source = music->AddComponent<engine::AudioSource>();
    // Turned off so that playback waits for an explicit start.
    source->setPlayOnAwake(false);
    auto* bgm = music->AddComponent<BgmPlayer>();
    bgm->_audioSource = source;
    bgm->_bgmPairs = assets.menuMusic;
    return bgm;
}

}  // namespace Screens
