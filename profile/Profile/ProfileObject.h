#pragma once

#include "platform/Log/Debug.h"
#include "profile/Profile/DevDeck/ProfileDevDeck.h"
#include "profile/Profile/Profile.h"
#include "profile/Sorvane/Profile/IProfileSaver.h"
#include "profile/Sorvane/Profile/PersistentDataObject.h"

// The asset that loads and writes "p.dat"; it is also the profile's saver.
class ProfileObject final : public Sorvane::Profile::PersistentDataObject<Profile>,
                            public Sorvane::Profile::IProfileSaver {
public:
    void Save() override {
        // The debug panel deleted the file: this run must not bring it back.
        if (ProfileDevDeck::SavesBlocked()) {
            engine::Debug::LogWarning("p.dat was cleared; the profile is not saved again until restart");
            return;
        }
        PersistentDataObject<Profile>::Save();
    }
};
