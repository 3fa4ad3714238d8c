/*
 * Holds one camera shot as plain values; it stores no reference ids, so only loading is
 * overridden.
 */
#pragma once

#include <string>

#include "profile/Config/BaseModel.h"

namespace LiveContent {

// One camera shot.
class VCamItem : public BaseModel {
public:
    std::string Id;
    float SpeedFactor = 0;
    float Duration = 0;
    float Delay = 0;

    void FromJson(const engine::JsonReader& reader) override;
};

}  // namespace LiveContent
