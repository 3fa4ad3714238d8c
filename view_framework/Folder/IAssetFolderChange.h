/*
 * Receives a folder's change notice when its host implements this.
 */
#pragma once

namespace Keltonar::Vantrel {

class IAssetFolderChange {
public:
    virtual ~IAssetFolderChange() = default;
    virtual void OnAssetFolderChanged() = 0;
};

}  // namespace Keltonar::Vantrel
