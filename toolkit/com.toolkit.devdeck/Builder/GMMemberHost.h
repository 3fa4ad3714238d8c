#pragma once

#include "toolkit/com.toolkit.devdeck/Builder/GMMemberTable.h"

namespace Toolkit::DevDeck2 {

// A class whose members the panel builder reads. Classes that register members declare them with
// GM_DECLARE_MEMBERS (GMMembers.h); the others inherit their base's table.
class GMMemberHost {
public:
    virtual ~GMMemberHost() = default;

    // The table of the object's run-time class.
    virtual const GMMemberTable& GMMembers() const { return GMStaticMembers(); }
    static const GMMemberTable& GMStaticMembers() {
        static const GMMemberTable empty;
        return empty;
    }

protected:
    GMMemberHost() = default;
    GMMemberHost(const GMMemberHost&) = default;
    GMMemberHost& operator=(const GMMemberHost&) = default;
};

}  // namespace Toolkit::DevDeck2
