#pragma once

namespace Sorvane::Profile {

// The one operation by which a profile asks to be written.
class IProfileSaver {
public:
    virtual ~IProfileSaver() = default;
    virtual void Save() = 0;
};

}  // namespace Sorvane::Profile
