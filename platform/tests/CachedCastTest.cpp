#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/Reflection/CachedCast.h"

namespace {

struct Left {
    virtual ~Left() = default;
    int left = 1;
};
struct Right {
    virtual ~Right() = default;
    int right = 2;
};
struct Both : Left, Right {
    int both = 3;
};
struct OnlyLeft : Left {};
// Two Left subobjects: a cast from either one reaches the Right of the whole object.
struct Twice : Both, OnlyLeft {};

// Every cast agrees with dynamic_cast, asked twice so that the second answer comes from the table.
template <typename T, typename U>
void ExpectSameAsDynamicCast(U* object) {
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(engine::CachedCast<T>(object), dynamic_cast<T*>(object)) << "pass " << pass;
}

TEST(CachedCastTest, AgreesWithDynamicCastAcrossTypesAndSubobjects) {
    Both both;
    OnlyLeft onlyLeft;
    Twice twice;
    ExpectSameAsDynamicCast<Right>(static_cast<Left*>(&both));
    ExpectSameAsDynamicCast<Left>(static_cast<Right*>(&both));
    ExpectSameAsDynamicCast<Both>(static_cast<Right*>(&both));
    ExpectSameAsDynamicCast<Right>(static_cast<Left*>(&onlyLeft));
    ExpectSameAsDynamicCast<Right>(static_cast<Left*>(static_cast<Both*>(&twice)));
    ExpectSameAsDynamicCast<Right>(static_cast<Left*>(static_cast<OnlyLeft*>(&twice)));
    ExpectSameAsDynamicCast<OnlyLeft>(static_cast<Left*>(static_cast<Both*>(&twice)));
    ExpectSameAsDynamicCast<const Right>(static_cast<const Left*>(&both));
    ExpectSameAsDynamicCast<Left>(static_cast<Left*>(&both));
    ExpectSameAsDynamicCast<Right>(static_cast<Left*>(nullptr));
}

TEST(CachedCastTest, AnswersForEachObjectNotTheFirstOfItsType) {
    Both first, second;
    first.right = 10;
    second.right = 20;
    EXPECT_EQ(engine::CachedCast<Right>(static_cast<Left*>(&first))->right, 10);
    EXPECT_EQ(engine::CachedCast<Right>(static_cast<Left*>(&second))->right, 20);
}

// Many kinds of object through one pair of types, as a scene's components are: odd kinds also have a Right.
template <int Kind>
struct Numbered : Left {};
template <int Kind>
struct NumberedBoth : Numbered<Kind>, Right {};

template <int... Kinds>
std::vector<std::unique_ptr<Left>> MakeKinds(std::integer_sequence<int, Kinds...>) {
    std::vector<std::unique_ptr<Left>> objects;
    (objects.push_back(Kinds % 2 ? std::unique_ptr<Left>(std::make_unique<NumberedBoth<Kinds>>())
                                 : std::unique_ptr<Left>(std::make_unique<Numbered<Kinds>>())),
     ...);
    return objects;
}

TEST(CachedCastTest, KeepsAnswersForManyKindsThroughOnePairOfTypes) {
    const auto objects = MakeKinds(std::make_integer_sequence<int, 150>());
    // Twice over all of them: the second round is answered from a table that grew on the way.
    for (int round = 0; round < 2; ++round)
        for (const auto& object : objects) {
            const Left& kind = *object;
            ASSERT_EQ(engine::CachedCast<Right>(object.get()), dynamic_cast<Right*>(object.get()))
                << "round " << round << ", " << typeid(kind).name();
        }
}

TEST(CachedCastTest, PointerCastSharesOwnership) {
    const std::shared_ptr<Left> left = std::make_shared<Both>();
    const std::shared_ptr<Right> right = engine::CachedPointerCast<Right>(left);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right.get(), dynamic_cast<Right*>(left.get()));
    EXPECT_EQ(left.use_count(), 2);
    EXPECT_EQ(engine::CachedPointerCast<Right>(std::shared_ptr<Left>(std::make_shared<OnlyLeft>())), nullptr);
}

}  // namespace
