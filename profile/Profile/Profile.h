#pragma once

#include <cstdint>
#include <memory>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Profile/CareerPass/CareerPassSection.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Profile/Progression/ProgressionSection.h"
#include "profile/Profile/Shop/ShopSection.h"
#include "profile/Profile/Tutorial/TutorialSection.h"
#include "profile/Sorvane/Profile/BaseProfile.h"

// The player's whole persistent state, one JSON document in "p.dat", reached as
// DataSingleton<Profile>::Instance(). Its times come from the live-operations server clock.
class Profile final : public Sorvane::Profile::BaseProfile<Profile> {
public:
    Profile();

    // Career pass first: the progression section reads the player level from it; the inventory routes
    // rewards into both; the tutorial comes last.
    void InitializeSections() override;
    void InitializeAtCreation() override {}
    // The server time's low 32 bits, as whole Unix seconds.
    int32_t GetCurrentTime() override;

    // A section missing from the document, or null there, keeps the one the constructor made.
    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

    // Settable, so that loading can replace the sections the constructor made.
    std::shared_ptr<CareerPassSection> CareerPass;
    std::shared_ptr<InventorySection> Inventory;
    std::shared_ptr<ProgressionSection> Progression;
    std::shared_ptr<ShopSection> Shop;
    std::shared_ptr<TutorialSection> Tutorial;
};
