#pragma once

namespace Keltonar::Vantrel {

// Marks the meta records folder entries may carry.
class IAssetMeta {
public:
    virtual ~IAssetMeta() = default;
};

}  // namespace Keltonar::Vantrel
