/*
 * Stores values in four flat lists, one for each kind, whose entries pair an id with a value. The
 * id overloads do the work through shared templates built on a linear search, and the name
 * overloads resolve the name and forward to them. Because the lists are separate, one id can hold
 * a float and a colour at the same time.
 */
#include "platform/Rendering/MaterialPropertyBlock.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "platform/Rendering/Shader.h"
#include "platform/Rendering/Texture2D.h"

namespace engine {
namespace {

// Entries is deduced as const or not, so the same search serves writers and readers. The lists are
// in order of first setting, not sorted by id.
template <typename Entries>
auto Find(Entries& entries, int32_t id) {
    return std::find_if(entries.begin(), entries.end(), [id](const auto& entry) { return entry.id == id; });
}

// Overwriting a found entry keeps ids unique within a list: setting id 7 to 1 and then to 2 leaves
// one entry holding 2.
template <typename Entries, typename Value>
void Store(Entries& entries, int32_t id, Value&& value) {
    const auto found = Find(entries, id);
    if (found != entries.end()) {
        found->value = std::forward<Value>(value);
        return;
    }
    entries.push_back({id, std::forward<Value>(value)});
}

// Only the lengths are compared, since ids are copied along with values: a list holding id 5
// becomes a correct copy of one holding id 3. Assigning a list to itself changes nothing.
template <typename Entries>
void Assign(Entries& to, const Entries& from) {
    if (to.size() != from.size()) {
        to = from;
        return;
    }
    for (std::size_t i = 0; i < from.size(); ++i)
        to[i] = from[i];
}

template <typename Entries>
bool Contains(const Entries& entries, int32_t id) {
    return Find(entries, id) != entries.end();
}

// Returns a copy, so the result stays valid when the list later grows or is cleared.
template <typename Entries, typename Value>
Value Read(const Entries& entries, int32_t id, Value fallback) {
    const auto found = Find(entries, id);
    return found == entries.end() ? fallback : found->value;
}

}  // namespace

// Copying a block of plain values is a memory copy.
static_assert(std::is_trivially_copyable_v<Color> && std::is_trivially_copyable_v<Vector4>);

MaterialPropertyBlock& MaterialPropertyBlock::operator=(const MaterialPropertyBlock& other) {
    Assign(_floats, other._floats);
    Assign(_colors, other._colors);
    Assign(_vectors, other._vectors);
    Assign(_textures, other._textures);
    return *this;
}

void MaterialPropertyBlock::Clear() {
    // Clearing a vector keeps its capacity, so refilling the block with as many properties needs
    // no new list storage. Clearing the textures also gives up the block's share in them.
    _floats.clear();
    _colors.clear();
    _vectors.clear();
    _textures.clear();
}

void MaterialPropertyBlock::SetFloat(int32_t id, float value) {
    Store(_floats, id, value);
}
void MaterialPropertyBlock::SetColor(int32_t id, const Color& value) {
    Store(_colors, id, value);
}
// Null is stored like any other value: HasTexture is then true while GetTexture returns null.
void MaterialPropertyBlock::SetTexture(int32_t id, std::shared_ptr<Texture2D> texture) {
    Store(_textures, id, std::move(texture));
}
void MaterialPropertyBlock::SetVector(int32_t id, const Vector4& value) {
    Store(_vectors, id, value);
}
bool MaterialPropertyBlock::HasFloat(int32_t id) const {
    return Contains(_floats, id);
}
bool MaterialPropertyBlock::HasColor(int32_t id) const {
    return Contains(_colors, id);
}
bool MaterialPropertyBlock::HasTexture(int32_t id) const {
    return Contains(_textures, id);
}
bool MaterialPropertyBlock::HasVector(int32_t id) const {
    return Contains(_vectors, id);
}
float MaterialPropertyBlock::GetFloat(int32_t id) const {
    return Read(_floats, id, 0.0f);
}
Color MaterialPropertyBlock::GetColor(int32_t id) const {
    return Read(_colors, id, Color(0, 0, 0, 0));
}
// The caller gets its own share of the texture, which keeps it alive even if the block is cleared.
std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(int32_t id) const {
    return Read(_textures, id, std::shared_ptr<Texture2D>());
}
Vector4 MaterialPropertyBlock::GetVector(int32_t id) const {
    return Read(_vectors, id, Vector4(0.0f));
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
    SetColor(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}
// A vector is not visible as a colour: after this call GetColor with the same name still reads the
// colour list.
void MaterialPropertyBlock::SetVector(std::string_view name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
}
bool MaterialPropertyBlock::HasFloat(std::string_view name) const {
    return HasFloat(Shader::PropertyToID(name));
}
bool MaterialPropertyBlock::HasColor(std::string_view name) const {
    return HasColor(Shader::PropertyToID(name));
}
bool MaterialPropertyBlock::HasTexture(std::string_view name) const {
    return HasTexture(Shader::PropertyToID(name));
}
bool MaterialPropertyBlock::HasVector(std::string_view name) const {
    return HasVector(Shader::PropertyToID(name));
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}
// A colour stored as transparent black reads the same as one never set; HasColor tells them apart.
Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}
std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}
// Likewise, a zero result can mean a stored zero or no entry, which HasVector distinguishes.
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}

}  // namespace engine
