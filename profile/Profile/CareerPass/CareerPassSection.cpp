#include "profile/Profile/CareerPass/CareerPassSection.h"

#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Profile.h"

void CareerPassSection::Initialize() {
    States();
}

std::shared_ptr<CareerPassState> CareerPassSection::GetOrCreateState(const std::string& passId) {
    if (auto state = TryGetState(passId)) return state;
    const auto levels = RequiredPoints(passId);
    auto state = std::make_shared<CareerPassState>(passId, levels ? static_cast<int32_t>(levels->size()) : 0);
    States().Add(state);
    return state;
}

std::shared_ptr<CareerPassState> CareerPassSection::TryGetState(const std::string& passId) {
    return States().TryGet(passId);
}

int32_t CareerPassSection::GetCurrentPoints(const std::string& passId) {
    return GetOrCreateState(passId)->CurrentPoints;
}

int32_t CareerPassSection::GetCurrentLevelIndex(const std::string& passId) {
    const auto levels = RequiredPoints(passId);
    if (!levels || levels->empty()) return 0;
    int64_t remainder = GetOrCreateState(passId)->CurrentPoints;
    for (size_t i = 0; i < levels->size(); ++i) {
        remainder -= (*levels)[i];
        if (remainder < 0) return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(levels->size() - 1);
}

void CareerPassSection::FromJson(const engine::JsonReader& reader) {
    std::vector<std::shared_ptr<CareerPassState>> states;
    if (!reader.Read("states", states)) return;
    std::erase(states, nullptr);
    _states = std::move(states);
    _statesView.reset();
}

void CareerPassSection::ToJson(engine::JsonWriter& writer) const {
    writer.Write("states", _states);
}

std::optional<std::vector<int64_t>> CareerPassSection::RequiredPoints(const std::string& passId) {
    const auto pass = BalancyDataBinding::GetCareerPass(passId);
    if (!pass) return std::nullopt;
    std::vector<int64_t> points;
    for (const auto& level : pass->Levels())
        points.push_back(level ? int64_t{level->RequiredPoints} : 0);
    return points;
}

Sorvane::Profile::ProfileListWrapper<CareerPassState>& CareerPassSection::States() {
    if (!_statesView)
        _statesView = std::make_unique<Sorvane::Profile::ProfileListWrapper<CareerPassState>>(_states);
    return *_statesView;
}
