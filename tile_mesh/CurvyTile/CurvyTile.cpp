/*
 * Keeps a strip mesh, and optionally box and sphere colliders, in step with a path of pivots, a
 * cross section, a sprite and a fill range. Setters store a value and collect dirty flags; Refresh
 * then regenerates slices where needed, rebuilds the mesh and updates the colliders, in that
 * order. For the mesh, the generator's slices are cut to the fill range, given texture coordinates
 * that keep the sprite's caps unstretched where they fit, and handed to the mesh builder. Fading
 * works on a pooled copy of the material, so the original keeps its colour.
 */
#include "tile_mesh/CurvyTile/CurvyTile.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>

#include "platform/App/Application.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Core/World.h"
#include "platform/Log/Debug.h"
#include "platform/Math/Mathf.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/Physics/Rigidbody.h"
#include "platform/Physics/SphereCollider.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/Mesh.h"
#include "platform/Rendering/MeshFilter.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Rendering/Sprite.h"
#include "tile_mesh/CurvyTile/CVCListExtensions.h"
#include "tile_mesh/CurvyTile/CurvyMath.h"
#include "tile_mesh/CurvyTile/SliceInterpolationExtensions.h"

namespace TileMesh {

using engine::Debug;
using engine::Mathf;
using engine::Vector3;

namespace {

// Points that moved no further than this count as unchanged when new positions or cross-section
// points are compared with the stored ones.
constexpr float SameDistance = 0.001f;

bool Approximately(float a, float b) {
    return Mathf::Approximately(a, b);
}

// In play mode destruction waits for the end of the frame; outside it happens at once.
void DestroyObject(engine::Object* object) {
    if (!engine::Object::IsAlive(object)) return;
    if (engine::Application::isPlaying()) {
        engine::Object::Destroy(object);
        return;
    }
    // The immediate path has separate calls for game objects and components, so the runtime type
    // is found first; other kinds of object take the ordinary Destroy.
    if (auto* gameObject = dynamic_cast<engine::GameObject*>(object)) {
        engine::World::Instance().DestroyNow(gameObject);
    } else if (auto* component = dynamic_cast<engine::Component*>(object)) {
        engine::World::Instance().DestroyNow(component);
    } else {
        engine::Object::Destroy(object);
    }
}

// The collider and body types are final, so an exact type test finds them; a dynamic_cast would walk
// the type hierarchy for every component of every collider object on each collider refresh.
template <typename T>
T* ExactlyA(engine::Component* component) {
    // Breaks the build if a type stops being final, where the exact test would otherwise silently
    // miss its subclasses. The component must not be null, since typeid on a null dereference
    // throws.
    static_assert(std::is_final_v<T>);
    return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
}

// A failed type test compares type names, so the transform every object holds is passed over first.
bool IsTransformOf(const engine::GameObject& object, const engine::Component* component) {
    return component == object.transform();
}

// The first component of exactly type T in the object's component order, or null if it has none.
template <typename T>
T* FindOn(const engine::GameObject& object) {
    for (const auto& component : object.components()) {
        if (IsTransformOf(object, component.get())) continue;
        if (auto* match = ExactlyA<T>(component.get())) return match;
    }
    return nullptr;
}

// The index-th of a tile's child colliders, active; missing ones up to it are made as inactive children
// named prefix and their index.
template <typename T>
T* GetOrCreateCollider(std::vector<engine::Ref<T>>& colliders, int index, std::string_view prefix,
                       engine::Transform* parent) {
    // Names continue from the current list size: with two colliders registered, asking for index 3
    // creates prefix2 and prefix3 and returns the latter.
    while (static_cast<int>(colliders.size()) <= index) {
        engine::GameObject* object =
            engine::GameObject::Create(fmt::format("{0}{1}", prefix, colliders.size()), parent);
        // The object stays inactive while its collider is attached; only the requested one is
        // switched on below, so gaps filled on the way remain inactive.
        object->SetActive(false);
        colliders.emplace_back(object->AddComponent<T>());
    }
    T* collider = colliders[static_cast<std::size_t>(index)].get();
    collider->gameObject()->SetActive(true);
    return collider;
}

// Deactivates the objects of the colliders from index first on.
template <typename T>
void DeactivateFrom(const std::vector<engine::Ref<T>>& colliders, int first) {
    // The clamp comes before the cast because a negative int turned into size_t becomes a huge
    // index, and the loop would then skip every collider.
    for (std::size_t i = static_cast<std::size_t>(std::max(0, first)); i < colliders.size(); ++i) {
        if (colliders[i]) colliders[i]->gameObject()->SetActive(false);
    }
}

}  // namespace

// The position of the last slice, so the length of the whole path whatever the fill range is. It
// reflects the last generation: changes that are only marked dirty show up after the next Refresh.
float CurvyTile::length() const {
    const auto& generated = sliceGen.slices();
    return generated.empty() ? 0.0f : generated.back()->pos;
}

// Shared by the numeric generator setters. A value within the approximate tolerance is neither
// stored nor marked dirty, so setting the same number every frame costs no regeneration; the
// result tells whether anything changed.
bool CurvyTile::ChangeGeneratorFloat(float& field, float value) {
    if (Approximately(field, value)) return false;
    field = value;
    SetDirty(CurvyTileDirtyFlags::SliceParams);
    return true;
}

void CurvyTile::setLeftWidth(float value) {
    ChangeGeneratorFloat(sliceGen.leftWidth, value);
}
void CurvyTile::setRightWidth(float value) {
    ChangeGeneratorFloat(sliceGen.rightWidth, value);
}
void CurvyTile::setSubDivision(float value) {
    ChangeGeneratorFloat(sliceGen.subDivision, value);
}
void CurvyTile::setSubAngle(float value) {
    ChangeGeneratorFloat(sliceGen.subAngle, value);
}
void CurvyTile::setInnerCurve(float value) {
    ChangeGeneratorFloat(sliceGen.innerCurve, value);
}

void CurvyTile::setDefaultCurveType(CurveType value) {
    if (sliceGen.defaultCurveType == value) return;
    sliceGen.defaultCurveType = value;
    SetDirty(CurvyTileDirtyFlags::SliceParams);
}

void CurvyTile::setUniformCurve(bool uniform) {
    const CurveType before = sliceGen.defaultCurveType;
    sliceGen.setUniformCurve(uniform);
    // The style decides every Auto corner, so a change must regenerate the slices.
    if (sliceGen.defaultCurveType != before) SetDirty(CurvyTileDirtyFlags::SliceParams);
}

void CurvyTile::SetEnableColliders(bool enable) {
    if (_enableColliders == enable) return;
    _enableColliders = enable;
    SetDirty(CurvyTileDirtyFlags::Colliders);
}

void CurvyTile::SetColliderExpansion(float expansion) {
    if (Approximately(_colliderExpansion, expansion)) return;
    _colliderExpansion = expansion;
    SetDirty(CurvyTileDirtyFlags::Colliders);
}

void CurvyTile::SetColliderEndExpansion(float expansion) {
    if (Approximately(_colliderEndExpansion, expansion)) return;
    _colliderEndExpansion = expansion;
    SetDirty(CurvyTileDirtyFlags::Colliders);
}

void CurvyTile::setCrossSectionBorder(float border) {
    // Clamping before the comparison makes an out-of-range value count as unchanged when the limit
    // is already stored: 1.5 does nothing if the border is 1.
    border = Mathf::Clamp01(border);
    if (Approximately(crossSection.border, border)) return;
    crossSection.border = border;
    UpdateSliceGeneratorWidths();
    // The border is part of the generator's widths, so the Positions flag is set too and makes
    // Refresh regenerate the slices.
    SetDirty(CurvyTileDirtyFlags::Positions | CurvyTileDirtyFlags::CrossSection);
}

// Unlike setCrossSectionBorder, this leaves the generator's widths as they are until the next
// Refresh recomputes them.
void CurvyTile::SetCrossSectionBorder(float borderValue) {
    borderValue = Mathf::Clamp01(borderValue);
    if (Approximately(crossSection.border, borderValue)) return;
    crossSection.border = borderValue;
    SetDirty(CurvyTileDirtyFlags::Positions | CurvyTileDirtyFlags::CrossSection);
}

void CurvyTile::setFillStart(float value) {
    value = Mathf::Clamp01(value);
    if (Approximately(_fillStart, value)) return;
    if (enableDebugLog) {
        Debug::LogFormat("[CurvyTile] fillStart changed: {0:.4f} -> {1:.4f} (Instance: {2})", _fillStart,
                         value, GetInstanceID());
    }
    _fillStart = value;
    // Keeps start <= end by pushing the other end along: with a range of 0.2 to 0.5, a start of
    // 0.7 gives 0.7 to 0.7. setFillEnd does the same in the other direction.
    if (_fillStart > _fillEnd) _fillEnd = _fillStart;
    SetDirty(CurvyTileDirtyFlags::FillRange);
}

void CurvyTile::setFillEnd(float value) {
    value = Mathf::Clamp01(value);
    if (Approximately(_fillEnd, value)) return;
    if (enableDebugLog) {
        Debug::LogFormat("[CurvyTile] fillEnd changed: {0:.4f} -> {1:.4f} (Instance: {2})", _fillEnd, value,
                         GetInstanceID());
    }
    _fillEnd = value;
    if (_fillEnd < _fillStart) _fillStart = _fillEnd;
    SetDirty(CurvyTileDirtyFlags::FillRange);
}

// Sets both ends in one step, so neither pushes the other as the single setters do. If the ends
// are reversed, the start wins: 0.6 and 0.2 give the empty range 0.6 to 0.6.
void CurvyTile::SetFillRange(float start, float end) {
    start = Mathf::Clamp01(start);
    end = Mathf::Clamp01(end);
    if (Approximately(_fillStart, start) && Approximately(_fillEnd, end)) return;
    _fillStart = start;
    _fillEnd = std::max(start, end);
    SetDirty(CurvyTileDirtyFlags::FillRange);
}

// Flags add up until Refresh clears them. Nothing is rebuilt here, so several setters in a row are
// served by one rebuild, and a change stays invisible until Refresh runs.
void CurvyTile::SetDirty(CurvyTileDirtyFlags flags) {
    dirtyFlags |= flags;
    if (enableDebugLog) {
        Debug::LogFormat("[CurvyTile] SetDirty called with flags: {0} (Instance: {1})", ToString(flags),
                         GetInstanceID());
    }
}

// Everything is marked dirty first because Refresh returns early when no flag is set.
void CurvyTile::Awake() {
    SetDirty(CurvyTileDirtyFlags::All);
    Refresh();
}

void CurvyTile::OnDestroy() {
    DestroyMesh();
    CleanupInstanceColliders();
    ReturnMaterialToPool();
}

// Releases the mesh and gives back the borrowed material, but leaves the collider objects alone,
// unlike OnDestroy.
void CurvyTile::OnApplicationQuit() {
    DestroyMesh();
    ReturnMaterialToPool();
}

void CurvyTile::DestroyMesh() {
    if (!mesh) return;
    // The filter is cleared only while it still shows this tile's mesh, so a mesh assigned to it
    // from elsewhere is kept.
    if (meshFilter && meshFilter->sharedMesh() == mesh) meshFilter->setSharedMesh(nullptr);
    engine::Object::Destroy(mesh.get());
    mesh.reset();
}

// Brings mesh and colliders up to date with the collected flags. Without flags it returns after
// making sure a mesh exists, so it is cheap to call repeatedly.
void CurvyTile::Refresh() {
    if (tileInstanceId != GetInstanceID()) {
        // A new component, or a copy still sharing the mesh of the tile it was copied from.
        mesh.reset();
        if (meshFilter) meshFilter->setSharedMesh(nullptr);
        dirtyFlags |= CurvyTileDirtyFlags::All;
        tileInstanceId = GetInstanceID();
    }
    if (!mesh) SetupMeshComponents();
    if (dirtyFlags == CurvyTileDirtyFlags::None) return;
    if (enableDebugLog) {
        Debug::LogFormat("[CurvyTile] Refresh called with dirtyFlags: {0} (Instance: {1})",
                         ToString(dirtyFlags), GetInstanceID());
    }
    // Runs for every kind of change, before the other steps: cap lengths and collider sizes are
    // both computed from the generator's widths.
    UpdateSliceGeneratorWidths();
    if (HasAny(dirtyFlags, CurvyTileDirtyFlags::CapConfig)) sliceGen.ConfigureCap(_sprite.get());
    // Only these flags cost a new set of slices. A change of the fill range alone, as in a fill
    // animation, cuts the existing slices anew.
    if (HasAny(dirtyFlags, CurvyTileDirtyFlags::Positions | CurvyTileDirtyFlags::CapConfig |
                               CurvyTileDirtyFlags::SliceParams)) {
        sliceGen.GenerateSlices();
    }
    // Any flag leads here, so even a change that concerns only colliders rebuilds the mesh.
    RefreshMesh();
    if (HasAny(dirtyFlags, CurvyTileDirtyFlags::Colliders)) GenerateColliders();
    dirtyFlags = CurvyTileDirtyFlags::None;
}

// Reuses a filter and renderer already on the object and adds only what is lacking, then gives the
// tile an empty mesh of its own. Recording the instance id marks that mesh as belonging to this
// component, which Refresh checks to detect copies.
void CurvyTile::SetupMeshComponents() {
    engine::GameObject* owner = gameObject();
    meshFilter = owner->GetComponent<engine::MeshFilter>();
    if (!meshFilter) meshFilter = owner->AddComponent<engine::MeshFilter>();
    meshRenderer = owner->GetComponent<engine::MeshRenderer>();
    if (!meshRenderer) meshRenderer = owner->AddComponent<engine::MeshRenderer>();
    mesh = std::make_shared<engine::Mesh>(fmt::format("CurvyTile_Mesh_{0}", GetInstanceID()));
    // The mesh can be rebuilt from the tile's settings, so it is kept out of saved data.
    mesh->hideFlags = engine::HideFlags::DontSave;
    meshFilter->setSharedMesh(mesh);
    tileInstanceId = GetInstanceID();
    if (enableDebugLog) {
        Debug::LogFormat("[CurvyTile] Created new mesh: {0} (Instance: {1})", mesh->name(), GetInstanceID());
    }
    if (_mat && _sprite) _mat->setMainTexture(_sprite->texture());
    if (_mat) meshRenderer->setSharedMaterial(_mat);
}

// Each width is the farthest reach of the cross section on its side of x = 0 plus the border.
// Points at x = -0.5, 0 and 0.4 with a border of 0.1 give left 0.6 and right 0.5; a side without
// points is just the border wide.
void CurvyTile::UpdateSliceGeneratorWidths() {
    float right = 0.0f;
    float left = 0.0f;
    for (const auto& point : crossSection.points) {
        if (point.x > 0) right = std::max(right, point.x);
        if (point.x < 0) left = std::max(left, -point.x);
    }
    sliceGen.leftWidth = left + crossSection.border;
    sliceGen.rightWidth = right + crossSection.border;
}

// Both limits start at 0, so the height always includes the base line: points between y = 0.2 and
// 0.5 give 0.5, not 0.3. A flat section still gets 0.1, which keeps the colliders from having no
// thickness.
float CurvyTile::CalculateCrossSectionHeight() const {
    float minY = 0.0f;
    float maxY = 0.0f;
    for (const auto& point : crossSection.points) {
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    return std::max(maxY - minY, 0.1f);
}

// Ignores a path that matches the stored one, so callers may pass their points every frame. The
// comparison is with the stored pivots, not with the previous call, so slow drift is not lost:
// moving 0.0004 per call is ignored twice and taken over on the third call, at 0.0012.
void CurvyTile::SetPositions(const std::vector<Vector3>& positions, float border) {
    const auto& pivots = sliceGen.pivotControls;
    if (positions.empty() && pivots.empty()) return;
    // Pivots hold the points as given (the border only moves the generator's working copies), so the
    // points are compared with the pivots and the border with the stored one.
    if (positions.size() == pivots.size() && Approximately(border, sliceGen.extrudeCap)) {
        bool same = true;
        for (std::size_t i = 0; i < positions.size() && same; ++i)
            same = glm::distance(positions[i], pivots[i].position) <= SameDistance;
        if (same) return;
    }
    sliceGen.SetPositions(positions, border);
    SetDirty(CurvyTileDirtyFlags::Positions | CurvyTileDirtyFlags::Colliders);
}

// Makes no comparison, unlike SetPositions: every call marks the path and the colliders dirty,
// even with identical controls.
void CurvyTile::SetPivotControls(const std::vector<PivotControl>& controls, float border) {
    sliceGen.SetPivotControls(controls, border);
    SetDirty(CurvyTileDirtyFlags::Positions | CurvyTileDirtyFlags::Colliders);
}

// Points are compared pair by pair in order, so the same points in another order count as a
// change.
void CurvyTile::SetCrossSectionPoints(const std::vector<engine::Vector2>& points) {
    if (points.size() == crossSection.points.size()) {
        bool same = true;
        for (std::size_t i = 0; i < points.size() && same; ++i)
            same = glm::distance(points[i], crossSection.points[i]) <= SameDistance;
        if (same) return;
    }
    crossSection.SetCrossSectionPoints(points);
    UpdateSliceGeneratorWidths();
    SetDirty(CurvyTileDirtyFlags::CrossSection);
}

// Compares the pointer only, so editing the sprite already assigned triggers nothing. A new sprite
// marks the cap configuration dirty, because its borders set the size of the caps; a null one
// leaves the material's texture as it was.
void CurvyTile::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    if (_mat && _sprite) _mat->setMainTexture(_sprite->texture());
    SetDirty(CurvyTileDirtyFlags::CapConfig);
}

void CurvyTile::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (material == _mat) return;
    // The borrowed copy goes back while _originalMaterial and _originalColor still describe the
    // old material. An alpha override therefore ends here, and the renderer shows the new material
    // itself.
    ReturnMaterialToPool();
    _mat = std::move(material);
    if (meshRenderer) meshRenderer->setSharedMaterial(_mat);
    if (_mat && _sprite) _mat->setMainTexture(_sprite->texture());
}

// The colour currently shown: that of the borrowed copy while one is in use, otherwise that of the
// assigned material, or opaque white without a material.
engine::Color CurvyTile::materialColor() const {
    if (_isUsingClonedMaterial && _clonedMaterial) return _clonedMaterial->color();
    if (_mat) return _mat->color();
    return {1, 1, 1, 1};
}

// Without a borrowed copy this writes into the assigned material itself, so everything else that
// uses that material changes colour as well.
void CurvyTile::SetMaterialColor(const engine::Color& color) {
    if (!_mat) return;
    if (_isUsingClonedMaterial && _clonedMaterial) {
        _clonedMaterial->setColor(color);
        return;
    }
    _mat->setColor(color);
}

void CurvyTile::setMaterialAlpha(float alpha) {
    engine::Color color = materialColor();
    color.a = alpha;
    SetMaterialColor(color);
}

// Fades this tile without touching the assigned material. An alpha of 0.5 borrows a copy and
// changes only that; a later 1 returns the copy and shows the original again, with the alpha the
// original has. setMaterialAlpha, in contrast, writes to whichever material is current and never
// borrows.
void CurvyTile::SetMaterialAlpha(float alpha) {
    if (!_mat) return;
    if (Approximately(alpha, 1.0f)) {
        if (_isUsingClonedMaterial) {
            ReturnMaterialToPool();
            return;
        }
    } else if (!_isUsingClonedMaterial) {
        BorrowMaterialFromPool();
    }
    setMaterialAlpha(alpha);
}

// Each copy is recorded in _materialPool when it is made, whereas _availableMaterials lists only
// the idle ones. The caller must have set _originalMaterial before.
std::shared_ptr<engine::Material> CurvyTile::NewPooledCopy() {
    auto copy = std::make_shared<engine::Material>(*_originalMaterial);
    copy->setName(fmt::format("CurvyTile_ClonedMat_{0}", GetInstanceID()));
    _materialPool.push_back(copy);
    return copy;
}

// Swaps the renderer to a private copy, preferring an idle one over a new one. The original and
// its colour are remembered for ReturnMaterialToPool; a second call while a copy is in use does
// nothing, so these are not overwritten.
void CurvyTile::BorrowMaterialFromPool() {
    if (!_mat || _isUsingClonedMaterial) return;
    if (enableDebugLog)
        Debug::LogFormat("[CurvyTile] Borrowing material from pool (Instance: {0})", GetInstanceID());
    _originalMaterial = _mat;
    _originalColor = _mat->color();
    // Idle copies may have been destroyed while they sat in the list, so dead ones are dropped
    // before one is picked.
    std::erase_if(_availableMaterials, [](const std::shared_ptr<engine::Material>& m) {
        return !engine::Object::IsAlive(m.get());
    });
    const char* how = "[CurvyTile] Reused pooled material: ";
    if (_availableMaterials.empty()) {
        _clonedMaterial = NewPooledCopy();
        how = "[CurvyTile] Created new pooled material: ";
    } else {
        _clonedMaterial = std::move(_availableMaterials.back());
        _availableMaterials.pop_back();
        if (!engine::Object::IsAlive(_clonedMaterial.get())) {
            _clonedMaterial = NewPooledCopy();
            how = "[CurvyTile] Created fallback material: ";
        }
    }
    if (enableDebugLog) Debug::Log(how + _clonedMaterial->name());
    // An idle copy may stem from another material that was assigned earlier, so its properties are
    // overwritten from the current original before it is shown.
    _clonedMaterial->CopyPropertiesFromMaterial(*_originalMaterial);
    if (meshRenderer) meshRenderer->setSharedMaterial(_clonedMaterial);
    _isUsingClonedMaterial = true;
}

void CurvyTile::ReturnMaterialToPool() {
    if (!_isUsingClonedMaterial) return;
    if (enableDebugLog)
        Debug::LogFormat("[CurvyTile] Returning material to pool (Instance: {0})", GetInstanceID());
    if (meshRenderer) meshRenderer->setSharedMaterial(_originalMaterial);
    if (_clonedMaterial) {
        // Undoes the tile's tint or alpha on the copy before it joins the idle list, using the
        // colour the original had when the copy was borrowed.
        _clonedMaterial->setColor(_originalColor);
        _availableMaterials.push_back(_clonedMaterial);
    }
    _clonedMaterial.reset();
    _isUsingClonedMaterial = false;
}

// Needs at least two slices, since one alone spans no surface; with fewer, the mesh keeps its
// earlier content and OnCurvyRefresh is not raised.
void CurvyTile::RefreshMesh() {
    if (sliceGen.slices().size() < 2 || !mesh) return;
    if (enableDebugLog) {
        Debug::LogFormat(
            "[CurvyTile] RefreshMesh called - slices: {0}, fillStart: {1:.4f}, fillEnd: {2:.4f} "
            "(Instance: {3})",
            sliceGen.slices().size(), _fillStart, _fillEnd, GetInstanceID());
    }
    // The order matters: filtering picks the slices, cap processing adds the cap boundaries and
    // sets uvV2, and UpdateSliceUVs copies that into the vertices' coordinates, which must be
    // final before the slices are appended.
    FilterSlices();
    ProcessCaps();
    UpdateSliceUVs();
    info.AppendSlices(filteredSlices, crossSection);
    info.ApplyToMesh(*mesh);
    if (meshFilter) meshFilter->setSharedMesh(mesh);
    OnCurvyRefresh.Invoke();
    if (enableDebugLog) {
        Debug::LogFormat(
            "[CurvyTile] RefreshMesh completed - filteredSlices: {0}, mesh vertices: {1} "
            "(Instance: {2})",
            filteredSlices.size(), mesh->vertexCount(), GetInstanceID());
    }
}

// Gives a slice at targetPos between two neighbours: between positions 2 and 6, a target of 3
// yields t = 0.25. Neighbours at the same position yield t = 0 rather than a division by zero.
std::shared_ptr<Slice> CurvyTile::InterpolateSlice(const Slice& slice1, const Slice& slice2,
                                                   float targetPos) {
    const float span = slice2.pos - slice1.pos;
    const float t = span != 0 ? (targetPos - slice1.pos) / span : 0.0f;
    // Interpolated records are this tile's own and are rewritten by the next refresh, like the
    // generator's slices are by the next generation, so a fill animation does not allocate.
    if (_interpolatedUsed == _interpolatedSlices.size())
        _interpolatedSlices.push_back(std::make_shared<Slice>());
    // The list holds pointers, so its growth does not move records that filteredSlices already
    // refers to.
    const std::shared_ptr<Slice>& slice = _interpolatedSlices[_interpolatedUsed++];
    SliceInterpolationExtensions::InterpolateToSlice(slice1, slice2, t, targetPos, crossSection, *slice);
    return slice;
}

void CurvyTile::FilterSlices() {
    filteredSlices.clear();
    // Frees the interpolated records for reuse; slices returned by InterpolateSlice in an earlier
    // refresh must not be relied on after this.
    _interpolatedUsed = 0;
    const auto& generated = sliceGen.slices();
    if (generated.size() < 2) return;
    const float total = generated.back()->pos;
    if (total <= 0) return;
    if (Approximately(_fillStart, 0) && Approximately(_fillEnd, 1)) {
        // Only pointers are copied, so the cap steps write uvV2 straight into the generator's own
        // slices.
        filteredSlices.assign(generated.begin(), generated.end());
        return;
    }
    const float a = total * _fillStart;
    const float b = total * _fillEnd;
    const int last = static_cast<int>(generated.size()) - 1;
    int s = 0;
    int e = -1;
    // s and e become the last slices at or before each end of the range; this relies on positions
    // that never decrease along the path. Of several slices at the same position, the last one is
    // taken.
    for (int i = 0; i <= last; ++i) {
        if (generated[i]->pos <= a) s = i;
        if (generated[i]->pos <= b) e = i;
    }
    if (e < 0) e = last;
    if (Approximately(generated[s]->pos, a)) {
        filteredSlices.push_back(generated[s]);
    } else if (s != last) {
        filteredSlices.push_back(InterpolateSlice(*generated[s], *generated[s + 1], a));
    }
    for (int i = s + 1; i <= e; ++i)
        filteredSlices.push_back(generated[i]);
    if (e != last && !Approximately(generated[e]->pos, b))
        filteredSlices.push_back(InterpolateSlice(*generated[e], *generated[e + 1], b));
}

// Returns the V share of the start and end cap and their lengths along the path. Lengths are
// scaled like the width, so caps keep their proportions: a sprite 100 wide and 200 high with a
// bottom border of 50, on a tile 2 wide, gives V 0.25 and length 1. Without a sprite all four are
// 0, meaning no caps.
std::tuple<float, float, float, float> CurvyTile::GetCapInfo() const {
    if (!_sprite) return {0.0f, 0.0f, 0.0f, 0.0f};
    const float w = _sprite->rect().width;
    const float h = _sprite->rect().height;
    const float bottom = _sprite->border().y;
    const float top = _sprite->border().w;
    const float width = sliceGen.leftWidth + sliceGen.rightWidth;
    return {bottom / h, top / h, bottom / w * width, top / w * width};
}

void CurvyTile::ProcessCaps() {
    fillStartSlice.reset();
    capStartSlice.reset();
    capEndSlice.reset();
    fillEndSlice.reset();
    // An empty range that falls exactly on a slice leaves a single slice, which has no extent to
    // lay a texture along.
    if (filteredSlices.size() <= 1) return;
    const auto [startCapV, endCapV, startCapLength, endCapLength] = GetCapInfo();
    fillStartSlice = filteredSlices.front();
    fillEndSlice = filteredSlices.back();
    const float fill = fillEndSlice->pos - fillStartSlice->pos;
    const float caps = startCapLength + endCapLength;
    if (startCapLength > 0 || endCapLength > 0) {
        if (fill <= caps) {
            // Too short for both caps: the range shows the two caps squeezed, without a body.
            const float startPos = fillStartSlice->pos;
            for (const auto& slice : filteredSlices) {
                const float u = fill > 0 ? (slice->pos - startPos) / fill : 0.0f;
                if (useDirectCutoutMode) {
                    // Cuts the caps off instead of squeezing them. With both V shares 0.25 and a
                    // fill of 3 against 4 for the caps, k runs from 0 to 0.375: V goes from 0 to
                    // 0.25, then from 0.75 to 0.875, and the rest of the end cap is not shown.
                    const float k = fill / caps * (startCapV + endCapV) * u;
                    slice->uvV2 = k <= startCapV ? k : 1 - endCapV + (k - startCapV);
                } else {
                    // c is the start cap's share of the range. With cap lengths 1 and 3 and V
                    // shares 0.1 and 0.3, the first quarter runs from 0 to 0.1 and the rest from
                    // 0.7 to 1. Without an end cap c is 1 and u never exceeds it, so the division
                    // by 1 - c is not reached.
                    const float c = startCapLength / caps;
                    slice->uvV2 = u <= c ? (c > 0 ? u / c * startCapV : 0.0f)
                                         : 1 - endCapV + (u - c) / (1 - c) * endCapV;
                }
            }
            return;
        }
        // The range is longer than both caps together here, so the start cap ends before the end
        // cap begins and a body remains between them.
        capStartSlice = CreateOrFindCapSlice(fillStartSlice->pos + startCapLength, true);
        capEndSlice = CreateOrFindCapSlice(fillEndSlice->pos - endCapLength, false);
        // Both boundaries are looked up before either is inserted, so the end cap's slice is
        // interpolated only from slices that FilterSlices chose.
        InsertCapSlices();
        capStartSlice->uvV2 = startCapV;
        capEndSlice->uvV2 = 1 - endCapV;
    }
    // A cap of zero length can share its slice with the end of the range; both assignments then
    // agree, as its V share is 0 too. All anchors need their values before InterpolateUV2 reads
    // them.
    fillStartSlice->uvV2 = 0;
    fillEndSlice->uvV2 = 1;
    InterpolateUV2();
}

// Finds the pair of slices around targetPos and reuses one that already lies there, which avoids
// two nearly coincident slices. With slices at 0, 2 and 5, a target of 2 returns the existing
// slice and 3 makes a new one between 2 and 5. A new slice is not yet in filteredSlices;
// InsertCapSlices puts it there.
std::shared_ptr<Slice> CurvyTile::CreateOrFindCapSlice(float targetPos, bool isStart) {
    for (std::size_t i = 0; i + 1 < filteredSlices.size(); ++i) {
        const auto& lower = filteredSlices[i];
        const auto& upper = filteredSlices[i + 1];
        if (!(lower->pos <= targetPos && targetPos <= upper->pos)) continue;
        if (Approximately(lower->pos, targetPos)) return lower;
        if (Approximately(upper->pos, targetPos)) return upper;
        return InterpolateSlice(*lower, *upper, targetPos);
    }
    // Reached when no pair encloses the target, for instance through rounding at the ends of the
    // range; the nearest end then serves as the boundary.
    return isStart ? filteredSlices.front() : filteredSlices.back();
}

void CurvyTile::InsertCapSlices() {
    const auto position = [](const std::shared_ptr<Slice>& slice) { return slice->pos; };
    CVCListExtensions::InsertByPositionIfNotExists(filteredSlices, capStartSlice, position,
                                                   capStartSlice->pos);
    CVCListExtensions::InsertByPositionIfNotExists(filteredSlices, capEndSlice, position, capEndSlice->pos);
}

// Gives the slices between the anchors their V by position, separately for start cap, body and end
// cap, so only the body stretches with the path. With a range of 0 to 10, boundaries at 1 and 9
// and V 0.25 and 0.75, a slice at 0.5 gets 0.125 and one at 5 gets 0.5.
void CurvyTile::InterpolateUV2() {
    const auto lerpBetween = [](const Slice& slice, const Slice& lower, const Slice& upper) {
        const float span = upper.pos - lower.pos;
        const float t = span != 0 ? Mathf::Clamp01((slice.pos - lower.pos) / span) : 0.0f;
        return Mathf::LerpUnclamped(lower.uvV2, upper.uvV2, t);
    };
    const bool hasCaps = capStartSlice && capEndSlice;
    for (const auto& slice : filteredSlices) {
        // The anchors are recognised by pointer, since their values are the fixed points of the
        // interpolation and must not be recomputed.
        if (slice == fillStartSlice || slice == fillEndSlice || slice == capStartSlice ||
            slice == capEndSlice)
            continue;
        if (!hasCaps) {
            slice->uvV2 = lerpBetween(*slice, *fillStartSlice, *fillEndSlice);
        } else if (slice->pos < capStartSlice->pos) {
            slice->uvV2 = lerpBetween(*slice, *fillStartSlice, *capStartSlice);
        } else if (slice->pos > capEndSlice->pos) {
            slice->uvV2 = lerpBetween(*slice, *capEndSlice, *fillEndSlice);
        } else {
            slice->uvV2 = lerpBetween(*slice, *capStartSlice, *capEndSlice);
        }
    }
}

// Replaces the V of every vertex in a slice with the slice's uvV2 and leaves U as it is.
void CurvyTile::UpdateSliceUVs() {
    for (const auto& slice : filteredSlices) {
        for (auto& uv : slice->uvs)
            uv.y = slice->uvV2;
    }
}

// The cap sizes are computed afresh from the current sprite and widths, while the anchors are
// those of the last mesh refresh, so the two can differ while changes are pending.
void CurvyTile::LogCapInfo() const {
    const auto [startV, endV, startLength, endLength] = GetCapInfo();
    Debug::LogFormat("Cap Info - StartV: {0:.3f}, EndV: {1:.3f}, StartLength: {2:.3f}, EndLength: {3:.3f}",
                     startV, endV, startLength, endLength);
    const std::pair<const std::shared_ptr<Slice>*, const char*> anchors[] = {{&fillStartSlice, "FillStart"},
                                                                             {&capStartSlice, "CapStart"},
                                                                             {&capEndSlice, "CapEnd"},
                                                                             {&fillEndSlice, "FillEnd"}};
    for (const auto& [anchor, label] : anchors) {
        if (!*anchor) continue;
        Debug::LogFormat("{0} - Pos: {1:.3f}, UV: {2:.3f}, UV2: {3:.3f}", label, (*anchor)->pos,
                         (*anchor)->uvV, (*anchor)->uvV2);
    }
}

// Rebuilds both lists from the hierarchy, so colliders already present as children are reused. A
// list index follows the hierarchy order, not the number in an object's name.
void CurvyTile::ScanAndRegisterExistingColliders() {
    _segmentColliders.clear();
    _cornerColliders.clear();
    // Depth-first over active descendants, in hierarchy order, without building intermediate lists.
    const auto visit = [this](const auto& self, engine::Transform* node) -> void {
        for (int i = 0; i < node->childCount(); ++i) {
            engine::Transform* child = node->GetChild(i);
            engine::GameObject* object = child->gameObject();
            if (!object->activeInHierarchy()) continue;
            // The name decides which kind may register, so only those objects' components are inspected.
            const bool segment = object->name().starts_with("Seg");
            const bool corner = !segment && object->name().starts_with("Corner");
            for (const auto& component : object->components()) {
                if (IsTransformOf(*object, component.get())) continue;
                if (segment) {
                    if (auto* box = ExactlyA<engine::BoxCollider>(component.get()))
                        _segmentColliders.emplace_back(box);
                } else if (corner) {
                    if (auto* sphere = ExactlyA<engine::SphereCollider>(component.get()))
                        _cornerColliders.emplace_back(sphere);
                }
            }
            self(self, child);
        }
    };
    // A lambda cannot refer to itself by name, so it is passed to itself as the first argument to
    // recurse.
    visit(visit, transform());
}

engine::BoxCollider* CurvyTile::GetOrCreateSegmentCollider(int index) {
    return GetOrCreateCollider(_segmentColliders, index, "Seg", transform());
}

engine::SphereCollider* CurvyTile::GetOrCreateCornerCollider(int index) {
    return GetOrCreateCollider(_cornerColliders, index, "Corner", transform());
}

// Lays one box along each stretch between neighbouring pivots and one sphere on each inner pivot,
// all in the tile's local space. Four pivots give three boxes and two spheres, the spheres sitting
// on the second and third pivot.
void CurvyTile::GenerateColliders() {
    if (!_enableColliders) return;
    ScanAndRegisterExistingColliders();
    const auto& pivots = sliceGen.pivotControls;
    const int n = static_cast<int>(pivots.size());
    if (n < 2) return;
    // An existing body on the tile keeps its settings; only one added here is made kinematic.
    if (!FindOn<engine::Rigidbody>(*gameObject()))
        gameObject()->AddComponent<engine::Rigidbody>()->isKinematic = true;

    const float width = sliceGen.leftWidth + sliceGen.rightWidth + _colliderExpansion;
    const float height = CalculateCrossSectionHeight() + _colliderExpansion;
    for (int i = 0; i + 1 < n; ++i) {
        const Vector3 p = pivots[i].position;
        const Vector3 q = pivots[i + 1].position;
        float segmentLength = glm::distance(p, q);
        // The box stays centred, so half of the extra length shows at each end. Two pivots 4 apart
        // with an end expansion of 1 give a box of length 5 that reaches 0.5 past both; a single
        // segment is first and last at once but is extended only once.
        if (i == 0 || i == n - 2) segmentLength += _colliderEndExpansion;
        engine::BoxCollider* collider = GetOrCreateSegmentCollider(i);
        engine::Transform* placed = collider->transform();
        placed->setLocalPosition((p + q) * 0.5f);
        // The box's z axis follows the segment, matching the length in size.z. Coinciding pivots
        // normalise to the zero vector, for which LookFrame returns the identity.
        placed->setLocalRotation(CurvyMath::LookFrame(CurvyMath::Normalize(q - p)));
        collider->size = Vector3(width, height, segmentLength);
    }
    for (int k = 1; k + 1 < n; ++k) {
        engine::SphereCollider* collider = GetOrCreateCornerCollider(k - 1);
        collider->transform()->setLocalPosition(pivots[k].position);
        // Half the box width, so the sphere rounds off the wedge left open between two boxes that
        // meet at an angle.
        collider->radius = width / 2;
    }
    // Colliders move with the tile's own kinematic body, not with bodies of their own.
    const auto dropBody = [](engine::Component* collider) {
        // The collider itself is skipped without a type test: with the transform, usually it is all
        // its object holds.
        const engine::GameObject& object = *collider->gameObject();
        for (const auto& component : object.components()) {
            if (component.get() == collider || IsTransformOf(object, component.get())) continue;
            if (auto* body = ExactlyA<engine::Rigidbody>(component.get())) {
                DestroyObject(body);
                // Leaving at once also avoids walking on through a component list that an
                // immediate destruction may have changed.
                return;
            }
        }
    };
    for (const auto& collider : _segmentColliders) {
        if (collider) dropBody(collider.get());
    }
    for (const auto& collider : _cornerColliders) {
        if (collider) dropBody(collider.get());
    }
    // Colliders beyond the n - 1 boxes and n - 2 spheres in use are left over from a longer path;
    // they are switched off rather than destroyed.
    DeactivateUnusedColliders(n - 1, n - 2);
}

void CurvyTile::DeactivateUnusedColliders(int segmentCount, int cornerCount) {
    DeactivateFrom(_segmentColliders, segmentCount);
    DeactivateFrom(_cornerColliders, cornerCount);
}

// Destroys the child objects of the registered colliders as a whole, then the colliders that sit
// on the tile's own object, where only the component may go.
void CurvyTile::CleanupInstanceColliders() {
    for (const auto& collider : _segmentColliders) {
        if (collider) DestroyObject(collider->gameObject());
    }
    for (const auto& collider : _cornerColliders) {
        if (collider) DestroyObject(collider->gameObject());
    }
    _segmentColliders.clear();
    _cornerColliders.clear();
    for (auto* collider : GetComponents<engine::Collider>())
        DestroyObject(collider);
    if (!_enableColliders) {
        if (auto* body = GetComponent<engine::Rigidbody>()) DestroyObject(body);
    }
}

}  // namespace TileMesh
