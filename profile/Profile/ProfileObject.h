#pragma once

#include "profile/Profile/Profile.h"
#include "profile/Sorvane/Profile/IProfileSaver.h"
#include "profile/Sorvane/Profile/PersistentDataObject.h"

// The asset that loads and writes "p.dat"; it is also the profile's saver.
class ProfileObject final : public Sorvane::Profile::PersistentDataObject<Profile>,
                            public Sorvane::Profile::IProfileSaver {
public:
    void Save() override { PersistentDataObject<Profile>::Save(); }
};
