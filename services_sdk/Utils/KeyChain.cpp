#include "services_sdk/Utils/KeyChain.h"

#include "platform/App/Application.h"
#include "platform/Log/Debug.h"
#include "platform/Storage/Prefs.h"

namespace QTX {

namespace {
bool Supported() {
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) return true;
    engine::Debug::LogWarning("[Keychain] Not support platform");
    return false;
}
std::string StoreKey(const std::string& key) {
    return "keychain." + key;
}
}  // namespace

std::string KeyChain::GetKeyChain(const std::string& key) {
    if (!Supported()) return {};
    return engine::Prefs::GetString(StoreKey(key));
}

void KeyChain::SetKeyChain(const std::string& key, const std::string& value) {
    if (!Supported()) return;
    engine::Prefs::SetString(StoreKey(key), value);
}

void KeyChain::DeleteKeyChain(const std::string& key) {
    if (!Supported()) return;
    engine::Prefs::DeleteKey(StoreKey(key));
}

}  // namespace QTX
