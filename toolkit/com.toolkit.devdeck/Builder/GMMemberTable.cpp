/*
 * Lists and looks up registered members by walking from a class's table through _base to the root.
 * The pointers returned refer to elements of the tables' own vectors, so they hold only while
 * those tables live and gain no members.
 */
#include "toolkit/com.toolkit.devdeck/Builder/GMMemberTable.h"

namespace Toolkit::DevDeck2 {

std::vector<const GMMethodInfo*> GMMemberTable::Methods() const {
    std::vector<const GMMethodInfo*> methods;
    for (const GMMemberTable* table = this; table; table = table->_base)
        for (const GMMethodInfo& method : table->_methods)
            methods.push_back(&method);
    return methods;
}

// A name registered in both a class and its base is listed twice, the class's entry first.
std::vector<const GMFieldInfo*> GMMemberTable::Fields() const {
    std::vector<const GMFieldInfo*> fields;
    for (const GMMemberTable* table = this; table; table = table->_base)
        for (const GMFieldInfo& field : table->_fields)
            fields.push_back(&field);
    return fields;
}

const GMMethodInfo* GMMemberTable::FindMethod(std::string_view name) const {
    for (const GMMemberTable* table = this; table; table = table->_base)
        for (const GMMethodInfo& method : table->_methods)
            if (method.name == name) return &method;
    return nullptr;
}

const GMFieldInfo* GMMemberTable::FindField(std::string_view name) const {
    for (const GMMemberTable* table = this; table; table = table->_base)
        for (const GMFieldInfo& field : table->_fields)
            if (field.name == name) return &field;
    return nullptr;
}

}  // namespace Toolkit::DevDeck2
