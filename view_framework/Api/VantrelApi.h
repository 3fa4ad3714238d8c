#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/DateTime/DateTime.h"
#include "view_framework/Api/Command/ICommandManager.h"
#include "view_framework/Api/FrameUpdater.h"
#include "view_framework/AssetManagement/IAssetManager.h"

namespace Keltonar::Vantrel {

class UserProfile;

// The framework's service locator: the asset manager, the framework profile and the command manager,
// each made on first use and dropped by Reset; a replaceable server clock; the next-frame queue.
// Main thread.
class VantrelApi {
public:
    static std::shared_ptr<IAssetManager> Asset();
    // A new profile, with Init run, on first use.
    static std::shared_ptr<UserProfile> Profile();
    static std::shared_ptr<ICommandManager> Command();

    // Set by an application that knows the player's currencies; the framework neither sets nor calls it.
    static inline std::function<int32_t(const std::string&)> GetUserCurrency;
    // GetSystemTime unless replaced.
    static std::function<engine::DateTime()> GetServerTime;

    // The device's local clock now.
    static engine::DateTime GetSystemTime();
    // Unix seconds of GetServerTime (64-bit: present dates do not fit 32 bits).
    static int64_t GetServerInSeconds();

    static void DoOnNextFrame(FrameUpdater::Action action) { FrameUpdater::DoOnNextFrame(std::move(action)); }

    // Clears the profile (deleting its file) and drops the three services; the next use makes new ones,
    // and the new profile gets a file entry of its own.
    static void Reset();

private:
    static inline std::shared_ptr<IAssetManager> _assetManager;
    static inline std::shared_ptr<UserProfile> _profile;
    static inline std::shared_ptr<ICommandManager> _commandManager;
};

}  // namespace Keltonar::Vantrel
