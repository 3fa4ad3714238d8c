#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Log/Debug.h"
#include "platform/Reflection/TypeRegistry.h"
#include "platform/Serialization/JsonSerializer.h"

namespace Keltonar::Vantrel {

// A named JSON file in the framework's data folder that mirrors one object: read once into it, saved
// from it on the frame after a change. The entry holds the object weakly; a save after the object is
// gone writes nothing.
//
// A file that is not valid JSON (or does not fit the object) is reported and moved aside to
// "<name>.corrupt" (or "<name>.corrupt<n>" when that is taken), so later saves never overwrite it; a file
// that cannot be read at all blocks saving.
class FileEntry : public std::enable_shared_from_this<FileEntry> {
    struct Token {};

public:
    // Makes the entry and enters it under fileName, replacing an earlier entry of that name.
    static std::shared_ptr<FileEntry> Make(std::string fileName);
    FileEntry(Token, std::string fileName);
    FileEntry(const FileEntry&) = delete;
    FileEntry& operator=(const FileEntry&) = delete;

    // The entry for T, named by T's short name and read into instance when new. An existing entry is
    // returned with the warning "Entry of type <full name> already exist!" and instance is not read.
    template <typename T>
    static std::shared_ptr<FileEntry> Create(const std::shared_ptr<T>& instance) {
        const std::string& name = engine::TypeOf<T>().name();
        if (auto existing = Get(name)) {
            engine::Debug::LogWarning("Entry of type " + engine::TypeOf<T>().fullName() + " already exist!");
            return existing;
        }
        auto entry = Make(name);
        entry->ReadJsonFile(instance);
        return entry;
    }
    static std::shared_ptr<FileEntry> Get(const std::string& fileName);
    // Forgets every entry; files stay.
    static void Clear();
    // Forgets one entry, so the next Create makes and reads a new one; the file stays.
    static bool Remove(const std::string& fileName);

    // Reads the file into inst, once: keys the file lacks keep inst's values.
    template <typename T>
    FileEntry& ReadJsonFile(const std::shared_ptr<T>& inst) {
        if (_read) {
            engine::Debug::LogWarning("Read can happen only once");
            return *this;
        }
        std::weak_ptr<T> weak = inst;
        Bind(
            [weak]() -> std::optional<std::string> {
                const auto object = weak.lock();
                if (!object) return std::nullopt;
                return engine::JsonSerializer::ToJson(*object, true);
            },
            [weak](std::string_view text) {
                if (const auto object = weak.lock()) engine::JsonSerializer::FromJsonOverwrite(text, *object);
            });
        return *this;
    }

    // Schedules a save on the next frame (once, however often it is marked) when autoSaveNextFrame is on.
    void MarkDirty();
    void Save();
    // Forgets the content, cancels a scheduled save and deletes the file.
    void ClearAndReset();

    bool autoSaveNextFrame = true;

    const std::string& fileName() const { return _fileName; }
    const std::string& filePath() const { return _filePath; }
    const std::string& content() const { return _content; }
    bool dirty() const { return _dirty; }
    bool read() const { return _read; }

private:
    using Writer = std::function<std::optional<std::string>()>;
    using Reader = std::function<void(std::string_view)>;

    void Bind(Writer writer, Reader reader);
    void CancelQueuedSave();

    std::string _fileName;
    std::string _filePath;
    Writer _writer;
    bool _dirty = false;
    bool _read = false;
    // The file exists but could not be read: writing would destroy it.
    bool _blocked = false;
    std::string _content;
    const int64_t _saveTag;
};

}  // namespace Keltonar::Vantrel
