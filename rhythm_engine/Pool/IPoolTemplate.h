#pragma once

namespace Rhythm {

// A component of a pooled object; the pool never shows or hides an object itself.
class IPoolTemplate {
public:
    virtual ~IPoolTemplate() = default;
    virtual void OnGet() = 0;
    virtual void OnReturn() = 0;
};

}  // namespace Rhythm
