#include "view_framework/Api/VantrelApi.h"

#include "platform/Reflection/TypeRegistry.h"
#include "view_framework/Api/Command/CommandManager.h"
#include "view_framework/Api/FileEntry.h"
#include "view_framework/Api/UserProfile.h"
#include "view_framework/AssetManagement/AssetManager.h"
#include "view_framework/Extensions/DateTimeExtensions.h"

namespace Keltonar::Vantrel {

std::function<engine::DateTime()> VantrelApi::GetServerTime = &VantrelApi::GetSystemTime;

std::shared_ptr<IAssetManager> VantrelApi::Asset() {
    if (!_assetManager) _assetManager = std::make_shared<AssetManager>();
    return _assetManager;
}

std::shared_ptr<UserProfile> VantrelApi::Profile() {
    if (!_profile) {
        _profile = std::make_shared<UserProfile>();
        _profile->Init();
    }
    return _profile;
}

std::shared_ptr<ICommandManager> VantrelApi::Command() {
    if (!_commandManager) _commandManager = std::make_shared<CommandManager>();
    return _commandManager;
}

engine::DateTime VantrelApi::GetSystemTime() {
    return engine::DateTime::Now();
}

int64_t VantrelApi::GetServerInSeconds() {
    return DateTimeExtensions::ToEpoch(GetServerTime ? GetServerTime() : GetSystemTime());
}

void VantrelApi::Reset() {
    if (_profile) {
        _profile->ClearAndReset();
        // The entry still mirrors the old profile; without this the new profile would never be saved.
        if (_profile->file() && FileEntry::Get(_profile->file()->fileName()) == _profile->file())
            FileEntry::Remove(_profile->file()->fileName());
    }
    _profile.reset();
    _assetManager.reset();
    _commandManager.reset();
}

}  // namespace Keltonar::Vantrel
