#include <gtest/gtest.h>

#include <memory>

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

TEST(CachedCastTest, PointerCastSharesOwnership) {
    const std::shared_ptr<Left> left = std::make_shared<Both>();
    const std::shared_ptr<Right> right = engine::CachedPointerCast<Right>(left);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right.get(), dynamic_cast<Right*>(left.get()));
    EXPECT_EQ(left.use_count(), 2);
    EXPECT_EQ(engine::CachedPointerCast<Right>(std::shared_ptr<Left>(std::make_shared<OnlyLeft>())), nullptr);
}

}  // namespace
