/*
 * Checks how types are named and looked up, and how a Payload hands back what was put in it. Plain
 * values come back only as their exact type, while objects come back as shared pointers to their
 * own type or a base. The small types below cover the cases that differ: registered or not, one
 * base or several, and enumerations with or without a text function.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Math/Vector.h"
#include "platform/Reflection/Payload.h"
#include "platform/Reflection/TypeRegistry.h"

namespace registry_test {

// The virtual destructor gives objects a run-time type, which lets a payload built from an Animal
// pointer be recognised as a Dog.
struct Animal {
    virtual ~Animal() = default;
    int legs = 4;
};
struct Mixin {
    virtual ~Mixin() = default;
    int extra = 7;
};
// Multiple inheritance, so casting to Animal moves the pointer.
struct Dog : Mixin, Animal {
    std::string name = "rex";
};
struct Unrelated {
    int value = 1;
};
struct Unregistered {};
// Never registered, so only the language knows these bases.
struct Record {
    virtual ~Record() = default;
    int id = 3;
};
struct Padding {
    virtual ~Padding() = default;
    double pad = 0;
};
// Padding comes first, so the Record part does not start at the object's own address and a cast to
// it has to move the pointer.
struct ShopRecord : Padding, Record {};

enum class NamedChoice { First, Second };
// EnumName returns this text for NamedChoice; Unnamed has no such function and falls back to its
// number.
constexpr const char* ToString(NamedChoice value) {
    return value == NamedChoice::First ? "First" : "Second";
}
enum class Unnamed { Zero, One };

}  // namespace registry_test

namespace {
struct Hidden {};
}  // namespace

using namespace registry_test;
using engine::InvalidCastException;
using engine::Payload;
using engine::TypeOf;
using engine::TypeRegistry;

// Each entry gives the type, its base or void for none, the short name and the full name. Find
// accepts either name.
ENGINE_REGISTER_TYPE(Animal, void, "Animal", "Zoo.Animal")
ENGINE_REGISTER_TYPE(Dog, Animal, "Dog", "Zoo.Dog")
ENGINE_REGISTER_TYPE(Unrelated, void, "Unrelated", "Zoo.Unrelated")

TEST(TypeRegistryTest, NamesLookupAndAssignability) {
    EXPECT_EQ(TypeOf<Dog>().name(), "Dog");
    EXPECT_EQ(TypeOf<Dog>().fullName(), "Zoo.Dog");
    EXPECT_EQ(TypeRegistry::Find("Zoo.Dog"), &TypeOf<Dog>());
    EXPECT_EQ(TypeRegistry::Find("Dog"), &TypeOf<Dog>());
    EXPECT_EQ(TypeRegistry::Find("Cat"), nullptr);

    EXPECT_TRUE(TypeOf<Dog>().IsAssignableTo(TypeOf<Dog>()));
    EXPECT_TRUE(TypeOf<Dog>().IsAssignableTo(TypeOf<Animal>()));
    EXPECT_FALSE(TypeOf<Animal>().IsAssignableTo(TypeOf<Dog>()));
    EXPECT_FALSE(TypeOf<Dog>().IsAssignableTo(TypeOf<Unrelated>()));
}

TEST(TypeRegistryTest, UnregisteredTypesAreNamedButNotFound) {
    EXPECT_EQ(TypeOf<Unregistered>().name(), "Unregistered");
    // The full name is written with a dot in place of "::". An unnamed namespace adds nothing, so
    // Hidden stays "Hidden".
    EXPECT_EQ(TypeOf<Unregistered>().fullName(), "registry_test.Unregistered");
    EXPECT_FALSE(TypeOf<Unregistered>().registered());
    EXPECT_EQ(TypeRegistry::Find("Unregistered"), nullptr);
    EXPECT_EQ(TypeOf<Hidden>().fullName(), "Hidden");
    // Const and references are dropped, so all forms of a type share one entry.
    EXPECT_EQ(TypeOf<const Dog&>(), TypeOf<Dog>());
}

TEST(TypeRegistryTest, PayloadValuesReadBackOnlyAsTheirExactType) {
    const Payload number = 5;
    EXPECT_EQ(number.Get<int>(), 5);
    // Numbers are not converted, not even to a wider type: a stored int cannot be read as int64_t.
    EXPECT_THROW(number.Get<float>(), InvalidCastException);
    EXPECT_THROW(number.Get<int64_t>(), InvalidCastException);
    EXPECT_THROW(Payload().Get<int>(), InvalidCastException);
    EXPECT_EQ(Payload("text").Get<std::string>(), "text");
    EXPECT_TRUE(Payload(static_cast<const char*>(nullptr)).empty());
    EXPECT_TRUE(Payload(true).Get<bool>());
    EXPECT_EQ(Payload(engine::Vector2(1, 2)).Get<engine::Vector2>(), engine::Vector2(1, 2));
}

TEST(TypeRegistryTest, PayloadObjectsReadBackAsThemselvesOrABase) {
    auto dog = std::make_shared<Dog>();
    const Payload payload = dog;
    EXPECT_EQ(payload.Get<Dog>(), dog);
    const std::shared_ptr<Animal> animal = payload.Get<Animal>();
    ASSERT_TRUE(animal);
    // Animal is the second base of Dog, so the pointer must be adjusted. An unadjusted one would
    // point at the Mixin part, and legs would be read from the wrong place.
    EXPECT_EQ(animal.get(), static_cast<Animal*>(dog.get()));
    EXPECT_EQ(animal->legs, 4);
    EXPECT_THROW(payload.Get<Unrelated>(), InvalidCastException);
    EXPECT_THROW(payload.Get<int>(), InvalidCastException);
    EXPECT_TRUE(payload.Is<Animal>());
    EXPECT_TRUE(payload.Is<std::shared_ptr<Dog>>());
    EXPECT_FALSE(payload.Is<Unrelated>());
    EXPECT_FALSE(payload.Is<int>());
    EXPECT_TRUE(Payload(1).Is<int>());
    // An empty payload counts as any object type, since it reads back as a null pointer, yet
    // reading it as an int throws.
    EXPECT_TRUE(Payload().Is<Dog>());

    // Stored through its base, the object is still found as its dynamic type.
    const Payload viaBase = std::shared_ptr<Animal>(dog);
    EXPECT_EQ(viaBase.Get<Dog>(), dog);
    EXPECT_EQ(viaBase.type(), &TypeOf<Dog>());

    // None reads as a null object; a record given by value is shared as an object.
    EXPECT_EQ(Payload().Get<Dog>(), nullptr);
    // Get returns a shared pointer here, although the record went in by value.
    EXPECT_EQ(Payload(Unrelated{3}).Get<Unrelated>()->value, 3);
    EXPECT_THROW(Payload(Unrelated{}).Get<Dog>(), InvalidCastException);
}

TEST(TypeRegistryTest, PayloadObjectsReadBackAsUnregisteredBases) {
    auto shop = std::make_shared<ShopRecord>();
    const Payload payload = shop;
    // Record was never registered, so the base is found through the C++ type the payload was built
    // from. Animal is no base of it and is refused.
    const std::shared_ptr<Record> record = payload.Get<Record>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record.get(), static_cast<Record*>(shop.get()));
    EXPECT_EQ(record->id, 3);
    EXPECT_TRUE(payload.Is<Record>());
    EXPECT_TRUE(payload.Is<std::shared_ptr<const Padding>>());
    EXPECT_THROW(payload.Get<Animal>(), InvalidCastException);
    EXPECT_FALSE(payload.Is<Unregistered>());
    // Stored through a base: its run-time type is found, its other unregistered bases are not.
    const Payload viaBase = std::shared_ptr<Record>(shop);
    EXPECT_EQ(viaBase.Get<ShopRecord>(), shop);
    EXPECT_THROW(viaBase.Get<Padding>(), InvalidCastException);
}

TEST(TypeRegistryTest, PayloadText) {
    struct Case {
        Payload payload;
        std::string text;
    };
    // Booleans are capitalised, vector parts have two decimals, and an object gives its full type
    // name, not its contents.
    const Case cases[] = {{Payload(), ""},
                          {true, "True"},
                          {false, "False"},
                          {7, "7"},
                          {0.5f, "0.5"},
                          {std::string("hi"), "hi"},
                          {engine::Vector2(0.5f, 1), "(0.50, 1.00)"},
                          {std::make_shared<Dog>(), "Zoo.Dog"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.payload.ToString(), c.text);
}

TEST(TypeRegistryTest, PayloadValuesReadInPlaceAndEnumerationsByName) {
    const Payload text(std::string("a longer text than fits inline"));
    // The result points into the payload, so it is only valid while the payload lives. Where Get
    // would throw, TryGetValue returns null: for another type, an empty payload or an object.
    const std::string* held = text.TryGetValue<std::string>();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held, text.TryGetValue<std::string>()) << "read in place, not copied";
    EXPECT_EQ(*held, "a longer text than fits inline");
    EXPECT_EQ(Payload(7).TryGetValue<int64_t>(), nullptr);
    EXPECT_EQ(Payload().TryGetValue<int>(), nullptr);
    EXPECT_EQ(Payload(std::make_shared<Dog>()).TryGetValue<int>(), nullptr);

    EXPECT_TRUE(Payload(NamedChoice::Second).isEnum());
    EXPECT_EQ(Payload(NamedChoice::Second).EnumName(), "Second");
    EXPECT_EQ(Payload(Unnamed::One).EnumName(), "1");
    EXPECT_EQ(Payload(NamedChoice::Second).ToString(), "1") << "the text form stays the number";
    EXPECT_FALSE(Payload(7).isEnum());
    // A value that is no enumeration gives an empty name, not its number.
    EXPECT_EQ(Payload(7).EnumName(), "");
    EXPECT_FALSE(Payload().isEnum());
}
