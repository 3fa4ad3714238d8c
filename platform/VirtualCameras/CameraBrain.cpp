#include "platform/VirtualCameras/CameraBrain.h"

#include <cstddef>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Loop/Time.h"

namespace engine {
namespace {

// Float frame times summed over a blend's length fall short of it by a rounding error at most.
constexpr float kSlack = 1e-6f;
// Room for a camera's name in the activation, so that a switch of cameras allocates nothing.
constexpr std::size_t kNameCapacity = 32;

}  // namespace

CameraBrain::CameraBrain() {
    _activation.From.reserve(kNameCapacity);
    _activation.To.reserve(kNameCapacity);
}

void CameraBrain::LateUpdate() {
    ManualUpdate(Time::deltaTime());
}

void CameraBrain::ManualUpdate(float deltaTime) {
    VirtualCamera* live = VirtualCamera::Live();
    if (live != _live.get()) {
        Activate(live);
    } else if (_blending) {
        _elapsed += deltaTime;
        if (_elapsed + kSlack >= _activation.Blend.Time) _blending = false;
    }
    Place();
}

void CameraBrain::Activate(VirtualCamera* live) {
    // Names are written over the last activation's, whose buffers they reuse.
    CameraActivation& activation = _activation;
    activation.From.assign(_live ? std::string_view(_live->gameObject()->name()) : std::string_view());
    activation.To.assign(live ? std::string_view(live->gameObject()->name()) : std::string_view());
    // Blends need two cameras; the first camera, or none, is taken at once.
    const CameraBlendDefinition cut{CameraBlendDefinition::Style::Cut, 0};
    activation.Blend = !_live || !live ? cut
                       : CustomBlends  ? CustomBlends->FindBlend(activation.From, activation.To, DefaultBlend)
                                       : DefaultBlend;
    _fromPosition = transform()->position();
    _fromRotation = transform()->rotation();
    _live = live;
    _elapsed = 0;
    _blending = !activation.Blend.IsCut();
    OnCameraActivated.Invoke(_activation);
}

void CameraBrain::Place() {
    if (!_live) return;
    const Transform* target = _live->transform();
    if (!_blending) {
        transform()->setPosition(target->position());
        transform()->setRotation(target->rotation());
        return;
    }
    const float weight = _activation.Blend.Weight(_elapsed / _activation.Blend.Time);
    transform()->setPosition(glm::mix(_fromPosition, target->position(), weight));
    transform()->setRotation(glm::slerp(_fromRotation, target->rotation(), weight));
}

}  // namespace engine
