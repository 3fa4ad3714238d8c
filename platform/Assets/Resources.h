#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Assets/Asset.h"
#include "platform/Assets/TextAsset.h"
#include "platform/Core/Object.h"
#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonSerializer.h"

namespace engine {

// Shared assets by path, one instance per path for the application's life. Main thread only.
//
// Load<T> looks, in order, for: the instance loaded or registered for the path; a factory registered for the
// path; a file under the root. From files, a TextAsset is <root>/<path> with the first extension that exists
// of .json, .txt, .bytes, .tsv, .csv; any other asset type with a FromJson member is a default-constructed T
// filled from <root>/<path>.json. A missing asset gives nullptr without a log line (callers log their own);
// a broken file or a type other than the one already loaded for the path gives nullptr and an error line.
// Every asset handed out is named after the last segment of its path.
class Resources {
public:
    using Factory = std::function<std::shared_ptr<Asset>()>;

    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        static_assert(std::is_base_of_v<Asset, T>, "Resources loads Asset types only");
        if (path.empty()) return nullptr;
        std::shared_ptr<Asset> asset = FindOrCreate(path);
        if (!asset) {
            asset = LoadFile<T>(path);
            if (!asset) return nullptr;
            Store(path, asset);
        }
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) LogTypeMismatch(path, *asset, TypeName<T>());
        return typed;
    }

    // The instance for path from now on, replacing one loaded or registered before; nullptr removes it.
    static void Register(const std::string& path, std::shared_ptr<Asset> asset);
    // Makes the instance for path on its first Load; an instance already there is kept.
    static void RegisterFactory(const std::string& path, Factory factory);

    // The folder resource files are read from; files are not looked for while it is empty.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& root();

    // Forgets every loaded and registered instance and every factory; the root stays.
    static void UnloadAll();

private:
    static std::shared_ptr<Asset> FindOrCreate(const std::string& path);
    static void Store(const std::string& path, const std::shared_ptr<Asset>& asset);
    // The file's bytes; nullopt when the file does not exist or cannot be read (logged).
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
    static std::filesystem::path FilePath(const std::string& path, std::string_view extension);
    static std::shared_ptr<Asset> LoadTextAsset(const std::string& path);
    static void LogBrokenFile(const std::filesystem::path& file, const JsonError& error);
    static void LogTypeMismatch(const std::string& path, const Asset& asset, const std::string& requested);

    template <typename T>
    static std::shared_ptr<Asset> LoadFile(const std::string& path) {
        if (root().empty()) return nullptr;
        if constexpr (std::is_same_v<T, TextAsset>) {
            return LoadTextAsset(path);
        } else if constexpr (JsonReadable<T>) {
            const std::filesystem::path file = FilePath(path, ".json");
            const std::optional<std::string> text = ReadFile(file);
            if (!text) return nullptr;
            auto asset = std::make_shared<T>();
            try {
                JsonSerializer::FromJsonOverwrite(*text, *asset);
            } catch (const JsonError& error) {
                LogBrokenFile(file, error);
                return nullptr;
            }
            return asset;
        } else {
            return nullptr;
        }
    }
};

}  // namespace engine
