#pragma once

#include <string>

#include "profile/Config/BaseModel.h"

namespace LiveContent {

// A grade name and its accuracy threshold.
class GradeRankAccuracy : public BaseModel {
public:
    std::string RankName;
    float Accuracy = 0;

    void FromJson(const engine::JsonReader& reader) override;
};

}  // namespace LiveContent
