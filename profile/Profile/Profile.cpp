/*
 * Builds the player's sections, starts them in a fixed order and maps each to its key in the saved
 * document. The constructor makes every section first, so a load replaces just those that the
 * document holds, and InitializeSections then runs on whichever objects are in place.
 */
#include "profile/Profile/Profile.h"

#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/DevDeck/ProfileDevDeck.h"

namespace {

template <typename TSection>
void ReadSection(const engine::JsonReader& reader, const char* key, std::shared_ptr<TSection>& section) {
    // Read into a separate pointer, so that a missing or null entry cannot clear the section
    // already there.
    std::shared_ptr<TSection> loaded;
    if (reader.Read(key, loaded) && loaded) section = std::move(loaded);
}

}  // namespace

Profile::Profile()
    : CareerPass(std::make_shared<CareerPassSection>()),
      Inventory(std::make_shared<InventorySection>()),
      Progression(std::make_shared<ProgressionSection>()),
      Shop(std::make_shared<ShopSection>()),
      Tutorial(std::make_shared<TutorialSection>()) {}

void Profile::InitializeSections() {
    CareerPass->Initialize();
    Progression->Initialize();
    Inventory->Initialize();
    Shop->Initialize();
    Tutorial->Initialize();
    // The debug panel reaches the profile that is running through this.
    ProfileDevDeck::Install();
}

int32_t Profile::GetCurrentTime() {
    const uint64_t now = BalancyDataBinding::GetCurrentTime();
    // The double cast keeps the low 32 bits: 1700000000 passes unchanged, and 4294967297 would
    // become 1.
    return static_cast<int32_t>(static_cast<uint32_t>(now));
}

void Profile::FromJson(const engine::JsonReader& reader) {
    ReadSection(reader, "career_pass", CareerPass);
    ReadSection(reader, "inventory", Inventory);
    ReadSection(reader, "progression", Progression);
    ReadSection(reader, "shop", Shop);
    ReadSection(reader, "tutorial", Tutorial);
    ReadCreatedAt(reader);
}

// The keys must match those in FromJson, or a section would come back as a new one.
void Profile::ToJson(engine::JsonWriter& writer) const {
    writer.Write("career_pass", CareerPass);
    writer.Write("inventory", Inventory);
    writer.Write("progression", Progression);
    writer.Write("shop", Shop);
    writer.Write("tutorial", Tutorial);
    WriteCreatedAt(writer);
}
