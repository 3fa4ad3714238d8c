#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/Assets/Asset.h"
#include "platform/Log/Debug.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/Storage/AtomicFile.h"
#include "profile/Sorvane/Profile/PersistentFile.h"
#include "profile/Sorvane/Profile/PersistentPath.h"

namespace Sorvane::Profile {

// A shared asset that owns one data object and keeps it in one JSON file of the persistent data folder.
// TData reads and writes itself (FromJson / ToJson) and has a parameterless constructor.
template <typename TData>
class PersistentDataObject : public engine::Asset {
public:
    // File name inside the persistent data folder; may name a sub-folder.
    std::string Filename = "p.dat";
    std::shared_ptr<TData> Data = std::make_shared<TData>();

    // Reads the file into Data, or starts a new default object; never throws. A file that cannot be read,
    // or that holds no object at all (empty, null, cut short), is moved aside before starting over, so the
    // next save cannot destroy what is left of the player's data.
    std::shared_ptr<TData> Load() {
        const std::filesystem::path path = std::filesystem::path(PersistentPath::Get()) / Filename;
        _cachedPath = path.string();
        // A path that cannot even be tested is not "missing": reading it reports the failure instead.
        std::error_code code;
        if (!std::filesystem::exists(path, code) && !code) {
            engine::Debug::Log(Filename + " does not exist, creating new");
            Data = std::make_shared<TData>();
            CreateFolderOf(path);
            return Data;
        }
        try {
            Data = ReadData(path);
        } catch (const std::exception& error) {
            engine::Debug::LogError("Cannot load " + Filename + ": " + error.what());
            engine::Debug::LogError("  at PersistentDataObject.Load(" + path.string() + ")");
            KeepUnreadable(path);
            Data = std::make_shared<TData>();
        }
        return Data;
    }

    // Writes Data as compact JSON at once, through a temporary file renamed over the old one, so a crash
    // leaves the old file or the new one whole; never throws.
    virtual void Save() {
        try {
            if (_cachedPath.empty()) throw std::logic_error("no file path is known before Load");
            if (!Data) throw std::logic_error("there is no data to write");
            engine::AtomicFile::Write(_cachedPath, engine::JsonSerializer::ToJson(*Data));
        } catch (const std::exception& error) {
            engine::Debug::LogError("Cannot save " + Filename + ": " + error.what());
            engine::Debug::LogError("  at PersistentDataObject.Save(" + _cachedPath + ")");
        }
    }

private:
    static std::shared_ptr<TData> ReadData(const std::filesystem::path& path) {
        const engine::Json document = engine::JsonSerializer::Parse(PersistentFile::ReadText(path));
        if (document.is_null()) throw std::runtime_error("the file holds no data (empty or null)");
        auto data = std::make_shared<TData>();
        engine::JsonReader(document).ReadValue(*data);
        return data;
    }

    void CreateFolderOf(const std::filesystem::path& path) const {
        const std::filesystem::path folder = path.parent_path();
        std::error_code code;
        if (folder.empty() || std::filesystem::exists(folder, code)) return;
        std::filesystem::create_directories(folder, code);
        if (code) engine::Debug::LogError("Cannot create the folder of " + Filename + ": " + code.message());
    }

    void KeepUnreadable(const std::filesystem::path& path) const {
        std::string error;
        const std::filesystem::path kept = PersistentFile::SetAside(path, error);
        if (kept.empty()) {
            engine::Debug::LogError("Cannot move the unreadable " + Filename + " aside: " + error);
            return;
        }
        engine::Debug::LogWarning("The unreadable " + Filename + " was kept as " + kept.filename().string());
    }

    std::string _cachedPath;
};

}  // namespace Sorvane::Profile
