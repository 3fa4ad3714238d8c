/*
 * Reads a grade's name and accuracy number after the part common to records.
 */
#include "profile/Config/GradeRankAccuracy.h"

namespace LiveContent {

void GradeRankAccuracy::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("rankName", RankName);
    reader.Read("accuracy", Accuracy);
}

}  // namespace LiveContent
