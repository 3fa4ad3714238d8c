/*
 * Loads a song list's id and song ids, and resolves the songs on request.
 */
#include "profile/Config/SongList.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

// Keeps the stored order and any repeats; a song that cannot be resolved stays as a null element.
std::vector<std::shared_ptr<const LiveContent::Song>> SongList::Songs() const {
    return ModelReference::ResolveAll<LiveContent::Song>(SongsIds);
}

void SongList::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("id", Id);
    ModelJson::ReadReferences(reader, "Songs", SongsIds);
}

void SongList::CheckReferences(ReferenceCheck& check) const {
    check.List<LiveContent::Song>("Songs", SongsIds);
}

}  // namespace LiveContent
