#include "profile/Profile/Profile.h"

#if __has_include("profile/Config/BalancyDataBinding.h")
#include "profile/Config/BalancyDataBinding.h"
#define PROFILE_HAS_LIVE_CONTENT 1
#else
#include "view_framework/Api/VantrelApi.h"
#endif

namespace {

template <typename TSection>
void ReadSection(const engine::JsonReader& reader, const char* key, std::shared_ptr<TSection>& section) {
    std::shared_ptr<TSection> loaded;
    if (reader.Read(key, loaded) && loaded) section = std::move(loaded);
}

}  // namespace

Profile::Profile()
    : CareerPass(std::make_shared<CareerPassSection>()),
      Progression(std::make_shared<ProgressionSection>()) {}

void Profile::InitializeSections() {
    CareerPass->Initialize();
    Progression->Initialize();
}

int32_t Profile::GetCurrentTime() {
#ifdef PROFILE_HAS_LIVE_CONTENT
    const uint64_t now = BalancyDataBinding::GetCurrentTime();
#else
    const auto now = static_cast<uint64_t>(Keltonar::Vantrel::VantrelApi::GetServerInSeconds());
#endif
    return static_cast<int32_t>(static_cast<uint32_t>(now));
}

void Profile::FromJson(const engine::JsonReader& reader) {
    ReadSection(reader, "career_pass", CareerPass);
    ReadSection(reader, "progression", Progression);
    ReadCreatedAt(reader);
}

void Profile::ToJson(engine::JsonWriter& writer) const {
    writer.Write("career_pass", CareerPass);
    writer.Write("progression", Progression);
    WriteCreatedAt(writer);
}
