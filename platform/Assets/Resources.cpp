/*
 * Holds the maps of loaded assets and factories behind Resources::Load, and the steps it uses to
 * read files. FindOrCreate answers from the asset map, then from a factory; on null, Load builds
 * the asset from a file and passes it to Store. Everything kept goes through Store, which gives it
 * its name and its one place per path.
 */
#include "platform/Assets/Resources.h"

#include <fstream>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "platform/Log/Debug.h"

namespace engine {
namespace {

struct ResourcesState {
    std::unordered_map<std::string, std::shared_ptr<Asset>> assets;
    std::unordered_map<std::string, Resources::Factory> factories;
    std::filesystem::path root;
};

ResourcesState& State() {
    // Built on first use, so assets can be registered even from other files' static initialisers.
    static ResourcesState state;
    return state;
}

std::string AssetName(const std::string& path) {
    // "ui/icons/home" gives "home"; a path without a slash is its own name.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void Resources::Register(const std::string& path, std::shared_ptr<Asset> asset) {
    if (!asset) {
        // The path's factory stays, so the next Load may create a new instance.
        State().assets.erase(path);
        return;
    }
    Store(path, asset);
}

void Resources::RegisterFactory(const std::string& path, Factory factory) {
    State().factories.insert_or_assign(path, std::move(factory));
}

void Resources::SetRoot(std::filesystem::path root) {
    State().root = std::move(root);
}

const std::filesystem::path& Resources::root() {
    return State().root;
}

void Resources::UnloadAll() {
    State().assets.clear();
    State().factories.clear();
}

std::shared_ptr<Asset> Resources::FindOrCreate(const std::string& path) {
    ResourcesState& state = State();
    if (const auto loaded = state.assets.find(path); loaded != state.assets.end()) return loaded->second;
    const auto factory = state.factories.find(path);
    // An empty std::function would throw when called, so it counts as no factory.
    if (factory == state.factories.end() || !factory->second) return nullptr;
    std::shared_ptr<Asset> asset = factory->second();
    // A null result is not remembered: Load goes on to the files, and the next Load calls the
    // factory again.
    if (asset) Store(path, asset);
    return asset;
}

void Resources::Store(const std::string& path, const std::shared_ptr<Asset>& asset) {
    // This renames the object itself, so one asset registered under two paths bears the name of
    // the later one.
    asset->setName(AssetName(path));
    State().assets.insert_or_assign(path, asset);
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    // Absence is not logged, because LoadTextAsset probes several extensions in turn.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Debug::LogErrorFormat("Resources: cannot read '{}'", file.string());
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

std::filesystem::path Resources::FilePath(const std::string& path, std::string_view extension) {
    // The extension is appended as text, so "level.1" becomes "level.1.json" and keeps its ".1".
    return root() / (path + std::string(extension));
}

std::shared_ptr<Asset> Resources::LoadTextAsset(const std::string& path) {
    for (const std::string_view extension : {".json", ".txt", ".bytes", ".tsv", ".csv"}) {
        std::optional<std::string> bytes = ReadFile(FilePath(path, extension));
        // An empty file still counts as found, since the optional holds an empty string; an
        // unreadable one is logged and the next extension tried.
        if (bytes) return std::make_shared<TextAsset>(AssetName(path), std::move(*bytes));
    }
    return nullptr;
}

void Resources::LogBrokenFile(const std::filesystem::path& file, const JsonError& error) {
    Debug::LogErrorFormat("Resources: cannot load '{}': {}", file.string(), error.what());
}

void Resources::LogTypeMismatch(const std::string& path, const Asset& asset, const std::string& requested) {
    Debug::LogErrorFormat("Resources: '{}' is a {}, not a {}", path, asset.GetTypeName(), requested);
}

}  // namespace engine
