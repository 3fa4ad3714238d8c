#include "profile/Config/Main.h"

#include <fstream>
#include <iterator>

#include "platform/Serialization/JsonTypes.h"
#include "platform/Services/OutsideServices.h"
#include "profile/Config/DataEditor.h"
#include "profile/Config/MediaLinks.h"

namespace LiveContent {
namespace {

// The document with its song links under the media address; a document that does not parse is loaded as
// it is, so that the registry reports its error.
bool LoadWithMediaAt(const std::filesystem::path& path, const std::string& baseUrl) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return DataEditor::LoadFromFile(path);
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const engine::Json document = engine::Json::parse(text, nullptr, false);
    if (document.is_discarded()) return DataEditor::LoadFromJson(text);
    return DataEditor::LoadFromJson(MediaLinks::Rebase(document, baseUrl).dump());
}

}  // namespace

void Main::Init(const AppConfig& config) {
    const bool loaded = config.mediaBaseUrl.empty()
                            ? DataEditor::LoadFromFile(config.contentPath)
                            : LoadWithMediaAt(config.contentPath, config.mediaBaseUrl);
    if (config.onReady) config.onReady(loaded);
}

void Main::Init(const AppConfig& config, engine::LiveOpsService::AppConfig client) {
    Init(config);
    engine::OutsideServices::LiveOps()->Init(std::move(client));
}

}  // namespace LiveContent
