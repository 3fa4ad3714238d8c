#pragma once

#include "services_sdk/Utils/QTXFileUtils.h"

namespace QTX {

// The record operations of the file store, called on the record itself.
class JsonFileExtension {
public:
    template <typename T>
    static T& LoadJsonFromFile(T& record) {
        return QTXFileUtils::LoadJsonFromFile(record);
    }
    template <typename T>
    static void SaveJsonToFile(const T& record, bool immediately = false) {
        QTXFileUtils::SaveJsonToFile(record, immediately);
    }
};

}  // namespace QTX
