#include "profile/Config/Main.h"

#include "profile/Config/DataEditor.h"

namespace LiveContent {

void Main::Init(const AppConfig& config) {
    const bool loaded = DataEditor::LoadFromFile(config.contentPath);
    if (config.onReady) config.onReady(loaded);
}

}  // namespace LiveContent
