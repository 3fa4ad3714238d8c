#pragma once

#include "toolkit/com.toolkit.devdeck/Builder/GMButton.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMCommand.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMDropdownOptions.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMInputField.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMemberHost.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMemberTableBuilder.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMParameter.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMToogle.h"

// How a class tells the panel builder about its members.
//
// In the class (Base derives from GMMemberHost: a GMToUI<T> panel or GMDataCacher); the macro leaves the
// access at public:
//     class EditorDevDeck : public Toolkit::GMToUI<GMData> {
//         GM_DECLARE_MEMBERS(EditorDevDeck, Toolkit::GMToUI<GMData>);
//         ...
//     };
// In its source file, members in declaration order:
//     GM_MEMBERS(EditorDevDeck) {
//         GM_METHOD(DoToggleShow);
//         GM_METHOD(ForceWin1st, GMButton({.label = "Force Win 1st"}));
//         GM_METHOD(AddCoins, GMCommand({.label = "Add Coins"}), GMParameter("coins", 100));
//     }
//     GM_MEMBERS(GMData) {
//         GM_FIELD(isShowFPS, GMToogle({.label = "ENABLE FPS", .callbackMethod = "isShowGraphyFPS",
//                                       .callOnInit = true}));
//         GM_FIELD(songListId);
//         GM_METHOD(isShowGraphyFPS);
//         GM_PRIVATE_METHOD(EnableAdTestSuite);
//     }
#define GM_DECLARE_MEMBERS(Class, Base)                                                 \
public:                                                                                 \
    using GMSelf = Class;                                                               \
    static const ::Toolkit::DevDeck2::GMMemberTable& GMStaticMembers() {                \
        static const ::Toolkit::DevDeck2::GMMemberTable table =                         \
            ::Toolkit::DevDeck2::GMMemberTable::Build<Class>(&Base::GMStaticMembers(),  \
                                                             &Class::GMDeclareMembers); \
        return table;                                                                   \
    }                                                                                   \
    const ::Toolkit::DevDeck2::GMMemberTable& GMMembers() const override {              \
        return GMStaticMembers();                                                       \
    }                                                                                   \
    static void GMDeclareMembers(::Toolkit::DevDeck2::GMMemberTableBuilder<Class>& gm)

#define GM_MEMBERS(Class) \
    void Class::GMDeclareMembers([[maybe_unused]] ::Toolkit::DevDeck2::GMMemberTableBuilder<Class>& gm)

// Inside GM_MEMBERS: the annotation names (GMButton ...) and GMParameter are reached unqualified.
#define GM_METHOD(Name, ...)                                        \
    do {                                                            \
        using namespace ::Toolkit::DevDeck2;                        \
        gm.Method(#Name, &GMSelf::Name __VA_OPT__(, ) __VA_ARGS__); \
    } while (false)
#define GM_PRIVATE_METHOD(Name, ...)                                       \
    do {                                                                   \
        using namespace ::Toolkit::DevDeck2;                               \
        gm.PrivateMethod(#Name, &GMSelf::Name __VA_OPT__(, ) __VA_ARGS__); \
    } while (false)
#define GM_FIELD(Name, ...)                                        \
    do {                                                           \
        using namespace ::Toolkit::DevDeck2;                       \
        gm.Field(#Name, &GMSelf::Name __VA_OPT__(, ) __VA_ARGS__); \
    } while (false)
