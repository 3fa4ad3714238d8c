#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Reflection/CachedCast.h"
#include "platform/Reflection/InvalidCastException.h"
#include "rhythm_engine/Rhythm/Core/IRhythmTile.h"
#include "rhythm_engine/Rhythm/Core/ITileData.h"
#include "rhythm_engine/Rhythm/Core/SongNote.h"
#include "rhythm_engine/Rhythm/Core/TileStatus.h"
#include "rhythm_engine/Rhythm/Extensions/InterfaceRef.h"

namespace Rhythm {

class RhythmContext;

// The judging state of one live note between the engine, its tile view and the match layer.
class TileContext : public std::enable_shared_from_this<TileContext> {
    // What the per-frame walks read of every live tile comes first, on as few cache lines as it can: the
    // view's liveness and transform, the perfect line, the data, the note, the status.
    // The view's life when the transform is the view's own, else nullptr: a transform goes only with its
    // game object, whose components all go at that moment, so that one life answers for both.
    const engine::detail::ObjectLife* _sharedLife = nullptr;
    engine::Transform* _ownTrans = nullptr;

public:
    TileContext(int32_t index, std::shared_ptr<SongNote> note, RhythmContext* context);

    std::optional<float> perfectLinePos;
    std::shared_ptr<ITileData> data;
    std::shared_ptr<SongNote> note;

private:
    // Next to the note, for the walks over the live list that pass over settled tiles.
    TileStatus _status = TileStatus::None;
    bool _isLive = false;

public:
    int32_t index = 0;
    float progress = 0;
    RhythmContext* context = nullptr;
    float accuracy = -1;
    float stTouchDiff = -1;
    float edTouchDiff = -1;

    IRhythmTile* view() const { return _view.get(); }
    void setView(IRhythmTile* view) {
        _view = view;
        ShareLife();
    }
    engine::Transform* viewTrans() const { return _viewTrans.get(); }
    void setViewTrans(engine::Transform* transform) {
        _viewTrans = transform;
        ShareLife();
    }
    // The view's transform while both the view and it are there, else nullptr.
    engine::Transform* liveViewTrans() const {
        if (_sharedLife) return _sharedLife->object ? _ownTrans : nullptr;
        return _view ? _viewTrans.get() : nullptr;
    }
    bool hasView() const { return liveViewTrans() != nullptr; }
    // In the context's live map.
    bool isLive() const { return _isLive; }
    // The note's last control point; nullptr without one.
    const SongData::Control* endControl() const;

    TileStatus Status() const { return _status; }
    // Announces every change on the context and shows it on the view.
    void SetStatus(TileStatus status);
    // Scrolled fraction of a long tile; not clamped.
    float FillingProgress() const;

    template <typename T>
    std::shared_ptr<T> GetTileData() const {
        if (!data) return nullptr;
        const auto& stored = *data;
        auto typed = engine::CachedPointerCast<T>(data);
        if (!typed)
            throw engine::InvalidCastException::Between(engine::TypeNameOf(typeid(stored)),
                                                        engine::TypeName<T>());
        return typed;
    }
    template <typename T>
    TileContext& SetTileData(std::shared_ptr<T> value) {
        data = std::move(value);
        return *this;
    }
    template <typename T>
    T* GetView() const {
        return engine::CachedCast<T>(view());
    }

    // Takes a view for the note's type from the tile pool group.
    TileContext& AttachView();
    // Hands the view back to the pool.
    void RemoveView();
    void CalculateAutoProgress();

private:
    void ResetJudging();
    // Takes the one life that answers for the view and its transform, when there is one.
    void ShareLife();

    InterfaceRef<IRhythmTile> _view;
    engine::Ref<engine::Transform> _viewTrans;

    friend class RhythmContext;
};

}  // namespace Rhythm
