#pragma once

#include <string>

namespace Keltonar::Vantrel {

// An editor-side record of a code template.
struct TemplateInfo {
    std::string guid;
    std::string templateName;
    std::string relativePath;
    std::string fullMenuPath;
    std::string methodName;
};

}  // namespace Keltonar::Vantrel
