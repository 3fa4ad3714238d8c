#include "view_framework/Api/UserProp.h"

namespace Keltonar::Vantrel {

void UserProp::ToJson(engine::JsonWriter& writer) const {
    writer.Write("id", id);
    writer.Write("type", type);
    writer.Write("value", value);
}

void UserProp::FromJson(const engine::JsonReader& reader) {
    reader.Read("id", id);
    reader.Read("type", type);
    reader.Read("value", value);
}

}  // namespace Keltonar::Vantrel
