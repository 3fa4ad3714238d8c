#pragma once

#include <string_view>
#include <vector>

#include "toolkit/com.toolkit.devdeck/Builder/GMFieldInfo.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMethodInfo.h"

namespace Toolkit::DevDeck2 {

template <typename Class>
class GMMemberTableBuilder;

// The registered members of one class, in declaration order, with the table of its base class.
class GMMemberTable {
public:
    GMMemberTable() = default;
    explicit GMMemberTable(const GMMemberTable* base) : _base(base) {}

    // Makes the table of Class: declare registers its members through a builder.
    template <typename Class>
    static GMMemberTable Build(const GMMemberTable* base, void (*declare)(GMMemberTableBuilder<Class>&));

    const GMMemberTable* base() const { return _base; }
    const std::vector<GMMethodInfo>& ownMethods() const { return _methods; }
    const std::vector<GMFieldInfo>& ownFields() const { return _fields; }

    // The class's own declarations first, then the inherited ones, each in declaration order.
    std::vector<const GMMethodInfo*> Methods() const;
    std::vector<const GMFieldInfo*> Fields() const;
    // The first method of that name in Methods() order; null when none.
    const GMMethodInfo* FindMethod(std::string_view name) const;
    const GMFieldInfo* FindField(std::string_view name) const;

private:
    template <typename Class>
    friend class GMMemberTableBuilder;

    const GMMemberTable* _base = nullptr;
    std::vector<GMMethodInfo> _methods;
    std::vector<GMFieldInfo> _fields;
};

}  // namespace Toolkit::DevDeck2
