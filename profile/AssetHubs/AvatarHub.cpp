/*
 * Serves avatar pictures along two paths: a number or a random pick answers at once from the
 * packaged folder, while a string id tries live content first and answers through the callback.
 */
#include "profile/AssetHubs/AvatarHub.h"

#include "platform/Log/Debug.h"
#include "platform/Util/Random.h"
#include "profile/AssetHubs/LivePictureLoader.h"
#include "profile/Config/BalancyDataBinding.h"

std::shared_ptr<engine::Sprite> AvatarHub::LoadAvatar(int32_t avatarId) {
    // Packaged names count from 1, so with 5 pictures 5 loads "avatar_5", while 0 and 6 both fall
    // to a random one.
    if (avatarId < 1 || avatarId > Count()) return LoadRandom();
    return _avatarFolder.Find<engine::Sprite>("avatar_" + std::to_string(avatarId));
}

std::shared_ptr<engine::Sprite> AvatarHub::LoadRandom() {
    return _avatarFolder.Get<engine::Sprite>(engine::Random::Range(0, Count()));
}

void AvatarHub::LoadAvatar(const std::string& avatarId, Callback onLoaded) {
    const auto avatar = BalancyDataBinding::GetAvatar(avatarId);
    // A live record without a picture of its own falls through to the packaged folder, searched by
    // the same id.
    if (avatar && avatar->Image) {
        LivePictureLoader::LoadSprite(*avatar->Image, std::move(onLoaded));
        return;
    }
    auto picture = _avatarFolder.Find<engine::Sprite>(avatarId);
    if (!picture) {
        engine::Debug::LogError("Avatar not found: " + avatarId);
        picture = _avatarFolder.Get<engine::Sprite>(0);
    }
    if (onLoaded) onLoaded(std::move(picture));
}
