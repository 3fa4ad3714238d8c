#include "match/Gameplay/CVP/CVPExtensions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/Tile/ICVPTileView.h"

namespace {

struct SwipeVariant {
    std::string_view name;
    float angle;
    engine::Vector2 vector;
    uint8_t code;
};

constexpr float kDiagonal = 0.70710677f;
constexpr uint8_t kAnyDirection = 8;

const std::array<SwipeVariant, 12> kVariants{{
    {"up", 180, {0, 1}, 1},
    {"down", 0, {0, -1}, 3},
    {"left", -90, {-1, 0}, 2},
    {"right", 90, {1, 0}, 0},
    {"upright", 135, {kDiagonal, kDiagonal}, 4},
    {"right-up", 135, {kDiagonal, kDiagonal}, 4},
    {"upleft", 45, {-kDiagonal, kDiagonal}, 5},
    {"left-up", 45, {-kDiagonal, kDiagonal}, 5},
    {"downleft", -45, {-kDiagonal, -kDiagonal}, 6},
    {"left-down", -45, {-kDiagonal, -kDiagonal}, 6},
    {"downright", -135, {kDiagonal, -kDiagonal}, 7},
    {"right-down", -135, {kDiagonal, -kDiagonal}, 7},
}};

const SwipeVariant* Find(std::string_view variant) {
    const auto found = std::find_if(kVariants.begin(), kVariants.end(),
                                    [&](const SwipeVariant& v) { return v.name == variant; });
    return found == kVariants.end() ? nullptr : &*found;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::shared_ptr<CV3GameConfig> CVPExtensions::cv3Config(const RhythmContext& c) {
    return c.GetGameConfig<CV3GameConfig>();
}

std::shared_ptr<CVPMatchData> CVPExtensions::cvpMatchData(const RhythmContext& c) {
    return c.GetMatchData<CVPMatchData>();
}

std::shared_ptr<MetaLogic> CVPExtensions::StageMetaLogic(const RhythmContext& c) {
    return c.GetMetaLogic("stage");
}

std::shared_ptr<MetaInfo> CVPExtensions::CurrentStageMeta(const RhythmContext& c) {
    const auto logic = StageMetaLogic(c);
    if (!logic || !logic->currentMeta) return nullptr;
    const int32_t node = logic->GetInterpolationData(logic->currentMeta->time).previous;
    if (node < 0 || node >= static_cast<int32_t>(logic->infos.size())) return logic->currentMeta;
    return logic->infos[static_cast<size_t>(node)];
}

const ICVPTileView* CVPExtensions::GetMatchView(const TileContext& tile) {
    return dynamic_cast<const ICVPTileView*>(tile.view());
}

CVPTileKind CVPExtensions::GetTileKind(const TileContext& tile) {
    const ICVPTileView* view = GetMatchView(tile);
    return view ? view->TileKind() : CVPTileKind::Regular;
}

float CVPExtensions::GetSwipeArrowAngle(const std::string& variant) {
    const SwipeVariant* found = Find(variant);
    return found ? found->angle : 0.0f;
}

engine::Quaternion CVPExtensions::GetSwipeArrowRotation(const std::string& variant) {
    return glm::angleAxis(glm::radians(GetSwipeArrowAngle(variant)), engine::Vector3(0, 0, 1));
}

engine::Vector2 CVPExtensions::GetSwipeDirectionVector(const std::string& variant) {
    const SwipeVariant* found = Find(Lower(variant));
    return found ? found->vector : engine::Vector2(0, -1);
}

uint8_t CVPExtensions::GetSwipeDirectionCode(const std::string& variant) {
    const SwipeVariant* found = Find(Lower(variant));
    return found ? found->code : kAnyDirection;
}

uint8_t CVPExtensions::GetTileExpectedDirection(const TileContext& tile) {
    if (!tile.note || tile.note->variant.empty()) return kAnyDirection;
    return GetSwipeDirectionCode(tile.note->variant);
}

bool CVPExtensions::IsDirectionMatch(uint8_t swipeDirection, uint8_t tileDirection) {
    if (tileDirection == kAnyDirection || swipeDirection == tileDirection) return true;
    // The two 45-degree neighbours of each direction.
    static constexpr std::array<std::array<uint8_t, 2>, 8> kNeighbours{{
        {4, 7},  // right
        {4, 5},  // up
        {5, 6},  // left
        {6, 7},  // down
        {0, 1},  // up-right
        {1, 2},  // up-left
        {2, 3},  // down-left
        {3, 0},  // down-right
    }};
    if (tileDirection >= kNeighbours.size()) return false;
    const auto& accepted = kNeighbours[tileDirection];
    return swipeDirection == accepted[0] || swipeDirection == accepted[1];
}
