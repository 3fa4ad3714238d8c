/*
 * Supplies the profile, section and saver that profile tests run against. The profile owns one
 * section and starts it through InitializeSections, the section notes the creation time it sees
 * there, and the saver counts each Save before passing it on.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "profile/Sorvane/Profile/BaseProfile.h"
#include "profile/Sorvane/Profile/IProfileSaver.h"
#include "profile/Sorvane/Profile/PersistentDataObject.h"
#include "profile/Sorvane/Profile/ProfileSection.h"

namespace profile_test {

// Declared first because TestSection takes the profile as a template argument while the profile
// holds a section.
class TestProfile;

// A section that records what it saw when it started.
class TestSection : public Sorvane::Profile::ProfileSection<TestProfile> {
public:
    void Initialize() override;
    void FromJson(const engine::JsonReader& reader) { reader.Read("value", Value); }
    void ToJson(engine::JsonWriter& writer) const { writer.Write("value", Value); }

    int32_t Value = 7;
    int InitializeCount = 0;
    // Stays -1 if the section is initialized with no profile attached.
    int32_t CreatedAtSeen = -1;
};

class TestProfile final : public Sorvane::Profile::BaseProfile<TestProfile> {
public:
    void InitializeSections() override { Section->Initialize(); }
    void InitializeAtCreation() override { ++CreationHooks; }
    int32_t GetCurrentTime() override { return Now; }

    void FromJson(const engine::JsonReader& reader) {
        ReadCreatedAt(reader);
        reader.Read("section", Section);
        // InitializeSections dereferences Section, so data that leaves it null gets a fresh one,
        // with Value 7.
        if (!Section) Section = std::make_shared<TestSection>();
    }
    void ToJson(engine::JsonWriter& writer) const {
        WriteCreatedAt(writer);
        writer.Write("section", Section);
    }

    std::shared_ptr<TestSection> Section = std::make_shared<TestSection>();
    int32_t Now = 1000;
    int CreationHooks = 0;
};

// Defined down here because it calls into TestProfile, which must be complete by then.
inline void TestSection::Initialize() {
    ++InitializeCount;
    if (Profile()) CreatedAtSeen = Profile()->CreatedAt();
}

// The saver of the test profile; counts its saves.
class TestProfileObject final : public Sorvane::Profile::PersistentDataObject<TestProfile>,
                                public Sorvane::Profile::IProfileSaver {
public:
    void Save() override {
        ++Saves;
        PersistentDataObject<TestProfile>::Save();
    }
    int Saves = 0;
};

}  // namespace profile_test
