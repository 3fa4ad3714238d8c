/*
 * Composes the version label once at start. Without a config it warns and leaves the parentheses
 * empty, as in "v1.2()"; without a text it returns before doing either.
 */
#include "toolkit/com.toolkit.devdeck/Builder/UIBuildNumber.h"

#include <string>

#include "platform/App/Application.h"
#include "platform/Log/Debug.h"

namespace Toolkit::DevDeck2 {

void UIBuildNumber::Start() {
    if (!_tmpBuildNumber) return;
    if (!_buildNumberConfig)
        engine::Debug::LogWarning("[UIBuildNumber] No build number config; showing none");
    const std::string buildNumber = _buildNumberConfig ? _buildNumberConfig->GetBuildNumber() : std::string();
    _tmpBuildNumber->setText("v" + engine::Application::version() + "(" + buildNumber + ")");
}

}  // namespace Toolkit::DevDeck2
