#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Sorvane/Profile/DataSingleton.h"
#include "profile/Sorvane/Profile/IProfileSaver.h"

namespace Sorvane::Profile {

// The root of a profile: its creation time, its saver, and the order in which its sections start.
template <typename TDerived>
class BaseProfile : public DataSingleton<TDerived> {
public:
    virtual ~BaseProfile() = default;

    // Sections start before the creation time is set, so on a first run they see CreatedAt() == 0. The
    // saver is held weakly: it owns the profile, not the other way round.
    virtual void Initialize(std::shared_ptr<IProfileSaver> saver) {
        _saver = std::move(saver);
        InitializeSections();
        if (_createdAt != 0) return;
        _createdAt = GetCurrentTime();
        InitializeAtCreation();
    }
    virtual void InitializeSections() = 0;
    virtual void InitializeAtCreation() = 0;
    // Now, in whole Unix seconds.
    virtual int32_t GetCurrentTime() = 0;

    // Hands the profile to its saver; nothing happens before Initialize.
    void Save() {
        if (const std::shared_ptr<IProfileSaver> saver = _saver.lock()) saver->Save();
    }

    int32_t CreatedAt() const { return _createdAt; }
    std::shared_ptr<IProfileSaver> Saver() const { return _saver.lock(); }

protected:
    BaseProfile() = default;

    void ReadCreatedAt(const engine::JsonReader& reader) { reader.Read("created_at", _createdAt); }
    void WriteCreatedAt(engine::JsonWriter& writer) const { writer.Write("created_at", _createdAt); }

    int32_t _createdAt = 0;

private:
    std::weak_ptr<IProfileSaver> _saver;
};

}  // namespace Sorvane::Profile
