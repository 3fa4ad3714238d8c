/*
 * Gives typed access to the configuration, game and match data behind a rhythm context, and
 * answers questions about stage metas, tile kinds and swipe directions. The swipe lookups share
 * one constant table that maps a variant name to an arrow angle, a direction vector and a
 * direction code. A tile's expected direction comes from its note's variant through that table,
 * and IsDirectionMatch then compares it with the player's swipe, allowing 45 degrees to either
 * side.
 */
#include "match/Gameplay/CVP/CVPExtensions.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "match/Gameplay/CVP/CVPGame.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/Tile/ICVPTileView.h"
#include "platform/Reflection/CachedCast.h"
#include "platform/Text/AsciiCase.h"
#include "rhythm_engine/Input/DirectionUtil.h"

namespace Match {

namespace {

// One accepted spelling of a swipe direction. The angle is in degrees, the vector has unit length
// with y pointing up, and the name is lower case. Diagonals have two spellings, hence two rows
// with equal values.
struct SwipeVariant {
    std::string_view name;
    float angle;
    engine::Vector2 vector;
    uint8_t code;
};

// One over the square root of two, so that a diagonal has length 1 like the straight directions:
// 0.5 + 0.5 = 1.
constexpr float kDiagonal = 0.70710677f;

// The arrow angles of the up-left and down-right names turn the arrow (which points down at 0) along the
// opposite diagonal to their direction vectors; they are kept as the game has always had them.
const std::array<SwipeVariant, 12> kVariants{{
    {"up", 180, {0, 1}, Rhythm::DirectionUtil::Up},
    {"down", 0, {0, -1}, Rhythm::DirectionUtil::Down},
    {"left", -90, {-1, 0}, Rhythm::DirectionUtil::Left},
    {"right", 90, {1, 0}, Rhythm::DirectionUtil::Right},
    {"upright", 135, {kDiagonal, kDiagonal}, Rhythm::DirectionUtil::UpRight},
    {"right-up", 135, {kDiagonal, kDiagonal}, Rhythm::DirectionUtil::UpRight},
    {"upleft", 45, {-kDiagonal, kDiagonal}, Rhythm::DirectionUtil::UpLeft},
    {"left-up", 45, {-kDiagonal, kDiagonal}, Rhythm::DirectionUtil::UpLeft},
    {"downleft", -45, {-kDiagonal, -kDiagonal}, Rhythm::DirectionUtil::DownLeft},
    {"left-down", -45, {-kDiagonal, -kDiagonal}, Rhythm::DirectionUtil::DownLeft},
    {"downright", -135, {kDiagonal, -kDiagonal}, Rhythm::DirectionUtil::DownRight},
    {"right-down", -135, {kDiagonal, -kDiagonal}, Rhythm::DirectionUtil::DownRight},
}};

const SwipeVariant* Find(std::string_view variant) {
    const auto found = std::find_if(kVariants.begin(), kVariants.end(),
                                    [&](const SwipeVariant& v) { return v.name == variant; });
    // Points into the constant table, so callers may keep the result and must not free it.
    return found == kVariants.end() ? nullptr : &*found;
}

}  // namespace

std::shared_ptr<CV3GameConfig> CVPExtensions::cv3Config(const Rhythm::RhythmContext& c) {
    return c.GetGameConfig<CV3GameConfig>();
}

// Returns null when the context has no game, but throws when the game is of another type. The
// context keeps ownership of the returned pointer.
CVPGame* CVPExtensions::cvpGame(const Rhythm::RhythmContext& c) {
    Rhythm::RhythmGame* game = c.game.get();
    if (!game) return nullptr;
    auto* typed = engine::CachedCast<CVPGame>(game);
    if (!typed)
        throw engine::InvalidCastException::Between(engine::TypeNameOf(typeid(*game)),
                                                    engine::TypeName<CVPGame>());
    return typed;
}

std::shared_ptr<CVPMatchData> CVPExtensions::cvpMatchData(const Rhythm::RhythmContext& c) {
    return c.GetMatchData<CVPMatchData>();
}

std::shared_ptr<Rhythm::MetaLogic> CVPExtensions::StageMetaLogic(const Rhythm::RhythmContext& c) {
    return c.GetMetaLogic("stage");
}

// Looks up the node that precedes the current meta's own time, not the song's present time. Null
// means there is no stage logic or no current meta.
std::shared_ptr<Rhythm::MetaInfo> CVPExtensions::CurrentStageMeta(const Rhythm::RhythmContext& c) {
    const auto logic = StageMetaLogic(c);
    if (!logic || !logic->currentMeta) return nullptr;
    const int32_t node = logic->GetInterpolationData(logic->currentMeta->time).previous;
    // An index outside the list falls back to the current meta, so a caller still gets a stage.
    if (node < 0 || node >= static_cast<int32_t>(logic->infos.size())) return logic->currentMeta;
    return logic->infos[static_cast<size_t>(node)];
}

const ICVPTileView* CVPExtensions::GetMatchView(const Rhythm::TileContext& tile) {
    return engine::CachedCast<const ICVPTileView>(tile.view());
}

// A tile whose view is missing or does not implement the match interface counts as Regular.
CVPTileKind CVPExtensions::GetTileKind(const Rhythm::TileContext& tile) {
    const ICVPTileView* view = GetMatchView(tile);
    return view ? view->TileKind() : CVPTileKind::Regular;
}

float CVPExtensions::GetSwipeArrowAngle(const std::string& variant) {
    const SwipeVariant* found = Find(variant);
    return found ? found->angle : 0.0f;
}

// Turns about the z axis, counter-clockwise for positive angles: "right" turns the down-pointing
// arrow by 90 degrees, from (0, -1) to (1, 0). An unknown name gives 0 and leaves it pointing
// down.
engine::Quaternion CVPExtensions::GetSwipeArrowRotation(const std::string& variant) {
    return glm::angleAxis(glm::radians(GetSwipeArrowAngle(variant)), engine::Vector3(0, 0, 1));
}

engine::Vector2 CVPExtensions::GetSwipeDirectionVector(const std::string& variant) {
    // Lowered first because the table's names are lower case and Find compares exactly: "Up-Left"
    // would not match, but "Left-Up" finds "left-up". Unknown names count as a downward swipe
    // here, whereas GetSwipeDirectionCode answers None.
    const SwipeVariant* found = Find(engine::AsciiCase::Lower(variant));
    return found ? found->vector : engine::Vector2(0, -1);
}

uint8_t CVPExtensions::GetSwipeDirectionCode(const std::string& variant) {
    const SwipeVariant* found = Find(engine::AsciiCase::Lower(variant));
    return found ? found->code : Rhythm::DirectionUtil::None;
}

uint8_t CVPExtensions::GetTileExpectedDirection(const Rhythm::TileContext& tile) {
    if (!tile.note || tile.note->variant.empty()) return Rhythm::DirectionUtil::None;
    return GetSwipeDirectionCode(tile.note->variant);
}

// A tile without a direction accepts every swipe. For an UpRight tile, UpRight, Right and Up pass
// while Left fails.
bool CVPExtensions::IsDirectionMatch(uint8_t swipeDirection, uint8_t tileDirection) {
    if (tileDirection == Rhythm::DirectionUtil::None || swipeDirection == tileDirection) return true;
    // The two 45-degree neighbours of each direction, indexed by direction code.
    static constexpr std::array<std::array<uint8_t, 2>, 8> kNeighbours{{
        {Rhythm::DirectionUtil::UpRight, Rhythm::DirectionUtil::DownRight},   // Right
        {Rhythm::DirectionUtil::UpRight, Rhythm::DirectionUtil::UpLeft},      // Up
        {Rhythm::DirectionUtil::UpLeft, Rhythm::DirectionUtil::DownLeft},     // Left
        {Rhythm::DirectionUtil::DownLeft, Rhythm::DirectionUtil::DownRight},  // Down
        {Rhythm::DirectionUtil::Right, Rhythm::DirectionUtil::Up},            // UpRight
        {Rhythm::DirectionUtil::Up, Rhythm::DirectionUtil::Left},             // UpLeft
        {Rhythm::DirectionUtil::Left, Rhythm::DirectionUtil::Down},           // DownLeft
        {Rhythm::DirectionUtil::Down, Rhythm::DirectionUtil::Right},          // DownRight
    }};
    // Keeps a code beyond the eight directions from reading past the table.
    if (tileDirection >= kNeighbours.size()) return false;
    const auto& accepted = kNeighbours[tileDirection];
    return swipeDirection == accepted[0] || swipeDirection == accepted[1];
}

}  // namespace Match
