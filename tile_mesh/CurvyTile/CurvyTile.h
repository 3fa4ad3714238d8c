#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "platform/Math/Vector.h"
#include "tile_mesh/CurvyTile/CrossSection.h"
#include "tile_mesh/CurvyTile/CurvyTileDirtyFlags.h"
#include "tile_mesh/CurvyTile/MeshInfo.h"
#include "tile_mesh/CurvyTile/SliceGenerator.h"

namespace engine {
class BoxCollider;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class SphereCollider;
class Sprite;
}  // namespace engine

namespace TileMesh {

// A tile that bends: a ribbon mesh swept along its pivots, with nine-slice end caps from its sprite, a
// visible fill range, optional child colliders along the path and a per-tile tint through pooled
// material copies. Changes only mark work; Refresh rebuilds what the marks ask for.
class CurvyTile : public engine::Behaviour {
public:
    bool enableGUI = false;
    bool showRotationControls = false;
    // Textures the caps by their share of the cap total when the fill is shorter than both caps.
    bool useDirectCutoutMode = false;
    bool enableDebugLog = false;
    CrossSection crossSection;
    SliceGenerator sliceGen;
    MeshInfo info;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    // Raised after every mesh rebuild.
    engine::Event<> OnCurvyRefresh;
    std::shared_ptr<engine::Mesh> mesh;
    int32_t tileInstanceId = 0;
    // The visible slices with their cap boundaries; generator slices plus interpolated ones.
    SliceList filteredSlices;
    std::shared_ptr<Slice> fillStartSlice;
    std::shared_ptr<Slice> capStartSlice;
    std::shared_ptr<Slice> capEndSlice;
    std::shared_ptr<Slice> fillEndSlice;
    CurvyTileDirtyFlags dirtyFlags = CurvyTileDirtyFlags::All;

    const SliceList& slices() const { return sliceGen.slices(); }
    const std::vector<PivotControl>& PivotControls() const { return sliceGen.pivotControls; }
    const std::vector<engine::Vector3>& LinePositions() const { return sliceGen.positions; }
    const std::vector<engine::Vector2>& CrossSectionPoints() const { return crossSection.points; }
    const std::shared_ptr<engine::Sprite>& sprite() const { return _sprite; }
    const std::shared_ptr<engine::Material>& mat() const { return _mat; }
    // Distance along the whole ribbon to its last slice.
    float length() const;

    float leftWidth() const { return sliceGen.leftWidth; }
    void setLeftWidth(float value);
    float rightWidth() const { return sliceGen.rightWidth; }
    void setRightWidth(float value);
    float subDivision() const { return sliceGen.subDivision; }
    void setSubDivision(float value);
    float subAngle() const { return sliceGen.subAngle; }
    void setSubAngle(float value);
    float innerCurve() const { return sliceGen.innerCurve; }
    void setInnerCurve(float value);
    CurveType defaultCurveType() const { return sliceGen.defaultCurveType; }
    void setDefaultCurveType(CurveType value);
    bool uniformCurve() const { return sliceGen.uniformCurve(); }
    void setUniformCurve(bool uniform);

    bool enableColliders() const { return _enableColliders; }
    void SetEnableColliders(bool enable);
    float colliderExpansion() const { return _colliderExpansion; }
    void SetColliderExpansion(float expansion);
    float colliderEndExpansion() const { return _colliderEndExpansion; }
    void SetColliderEndExpansion(float expansion);

    float crossSectionBorder() const { return crossSection.border; }
    // Also recomputes the generator's widths at once.
    void setCrossSectionBorder(float border);
    void SetCrossSectionBorder(float borderValue);

    float fillStart() const { return _fillStart; }
    void setFillStart(float value);
    float fillEnd() const { return _fillEnd; }
    void setFillEnd(float value);
    void SetFillRange(float start, float end);

    void SetDirty(CurvyTileDirtyFlags flags);
    void Refresh();
    void SetPositions(const std::vector<engine::Vector3>& positions, float border);
    void SetPivotControls(const std::vector<PivotControl>& controls, float border);
    void SetCrossSectionPoints(const std::vector<engine::Vector2>& points);
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    void SetMaterial(std::shared_ptr<engine::Material> material);

    engine::Color materialColor() const;
    void SetMaterialColor(const engine::Color& color);
    float materialAlpha() const { return materialColor().a; }
    // Tints whatever material is in use; never borrows a copy.
    void setMaterialAlpha(float alpha);
    // Borrows a pooled copy for alpha below 1 and returns it at alpha 1.
    void SetMaterialAlpha(float alpha);
    void ResetMaterialToOriginal() { ReturnMaterialToPool(); }
    bool isUsingClonedMaterial() const { return _isUsingClonedMaterial; }

    int GetFilteredSliceCount() const { return static_cast<int>(filteredSlices.size()); }
    void LogCapInfo() const;

    void UpdateSliceGeneratorWidths();
    float CalculateCrossSectionHeight() const;
    void RefreshMesh();
    void FilterSlices();
    void ProcessCaps();
    void UpdateSliceUVs();
    // (startCapV, endCapV, startCapLength, endCapLength) of the sprite's bottom and top borders.
    std::tuple<float, float, float, float> GetCapInfo() const;
    void GenerateColliders();

    const std::vector<engine::Ref<engine::BoxCollider>>& segmentColliders() const {
        return _segmentColliders;
    }
    const std::vector<engine::Ref<engine::SphereCollider>>& cornerColliders() const {
        return _cornerColliders;
    }

    // Every material copy ever made, and those free for the next tile.
    static const std::vector<std::shared_ptr<engine::Material>>& materialPool() { return _materialPool; }
    static const std::vector<std::shared_ptr<engine::Material>>& availableMaterials() {
        return _availableMaterials;
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    bool ChangeGeneratorFloat(float& field, float value);
    void SetupMeshComponents();
    void DestroyMesh();
    std::shared_ptr<Slice> InterpolateSlice(const Slice& slice1, const Slice& slice2, float targetPos);
    std::shared_ptr<Slice> CreateOrFindCapSlice(float targetPos, bool isStart);
    void InsertCapSlices();
    void InterpolateUV2();
    void ScanAndRegisterExistingColliders();
    engine::BoxCollider* GetOrCreateSegmentCollider(int index);
    engine::SphereCollider* GetOrCreateCornerCollider(int index);
    void DeactivateUnusedColliders(int segmentCount, int cornerCount);
    void CleanupInstanceColliders();
    void BorrowMaterialFromPool();
    void ReturnMaterialToPool();
    std::shared_ptr<engine::Material> NewPooledCopy();

    std::shared_ptr<engine::Sprite> _sprite;
    std::shared_ptr<engine::Material> _mat;
    bool _enableColliders = false;
    float _colliderExpansion = 0.0f;
    float _colliderEndExpansion = 0.0f;
    float _fillStart = 0.0f;
    float _fillEnd = 1.0f;
    // Records for the slices made between generator slices; the first _interpolatedUsed are in use.
    SliceList _interpolatedSlices;
    std::size_t _interpolatedUsed = 0;
    std::vector<engine::Ref<engine::BoxCollider>> _segmentColliders;
    std::vector<engine::Ref<engine::SphereCollider>> _cornerColliders;
    std::shared_ptr<engine::Material> _originalMaterial;
    std::shared_ptr<engine::Material> _clonedMaterial;
    bool _isUsingClonedMaterial = false;
    engine::Color _originalColor{1, 1, 1, 1};

    static inline std::vector<std::shared_ptr<engine::Material>> _materialPool;
    static inline std::vector<std::shared_ptr<engine::Material>> _availableMaterials;
};

}  // namespace TileMesh
