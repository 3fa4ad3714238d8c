/*
 * Fills a reference from a JSON object, one lower-case key per field.
 */
#include "profile/Config/AssetReference.h"

namespace LiveContent {

void AssetReference::FromJson(const engine::JsonReader& reader) {
    reader.Read("id", Id);
    reader.Read("name", Name);
    reader.Read("kind", Kind);
}

}  // namespace LiveContent
