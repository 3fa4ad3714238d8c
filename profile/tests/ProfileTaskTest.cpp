/*
 * Checks how profile tasks run: conditions gathered in a task's constructor decide whether Proceed
 * may run the step, and a step that succeeds is followed by one save. The blocking kind throws
 * from Proceed, while the asynchronous kind hands the same failures back through the task it
 * returns. Both fixtures install a test profile and tie it to the object that counts its saves,
 * and both shut it down before the base fixture is torn down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Async/TaskCompletionSource.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/TaskLoopTest.h"
#include "profile/Sorvane/Profile/AsyncProfileTask.h"
#include "profile/Sorvane/Profile/ObjectExistsCondition.h"
#include "profile/Sorvane/Profile/ProfileTask.h"
#include "profile/tests/TestProfile.h"

namespace profile_test {
namespace {

using Sorvane::Profile::ObjectExistsCondition;
using Sorvane::Profile::ProfileTaskCondition;
using Sorvane::Profile::ProfileTaskConditionExtensions;
using Sorvane::Profile::ProfileTaskConditionNotSatisfiedException;

class FlagCondition : public ProfileTaskCondition {
public:
    explicit FlagCondition(bool value) : Value(value) {}
    bool Satisfied() const override { return Value; }
    bool Value;
};

// Derives from FlagCondition, so a lookup by the base type finds it too. Amount tells apart
// several prices in one task.
class PriceCondition final : public FlagCondition {
public:
    PriceCondition(bool value, int amount) : FlagCondition(value), Amount(amount) {}
    int Amount;
};

// Adds one to the section's value; built like the game's tasks: existence first (when a record is looked
// up), stop on failure.
class AddTask final : public Sorvane::Profile::ProfileTask<TestProfile, TestSection, int> {
public:
    // An empty optional adds no existence condition at all, while an optional holding a null
    // pointer adds one that fails.
    AddTask(std::shared_ptr<TestSection> section, std::optional<std::shared_ptr<int>> found,
            std::vector<bool> prices, bool fail = false)
        : ProfileTask(std::move(section)), _fail(fail) {
        // The failing condition is added before the constructor returns, so the list keeps it as
        // the reason for the refusal and has length 1.
        if (found && !ProfileTaskConditionExtensions::AddCondition(
                         *this, std::make_shared<ObjectExistsCondition<std::shared_ptr<int>>>(*found)))
            return;
        // Prices are numbered from 100 in list order, which lets a test see their order. Results
        // of AddCondition are ignored here, so a failing price does not keep later ones out.
        int amount = 100;
        for (const bool price : prices)
            ProfileTaskConditionExtensions::AddCondition(*this,
                                                         std::make_shared<PriceCondition>(price, amount++));
    }

protected:
    // The value changes before the possible throw, so a failing task leaves a changed section
    // behind in memory.
    int ProceedInternal() override {
        Section->Value += 1;
        if (_fail) throw std::runtime_error("step failed");
        return Section->Value;
    }

private:
    bool _fail;
};

class ProfileTaskTest : public engine::testing::EngineTest {
protected:
    // The file is loaded first, so the data installed as the shared instance and then tied to its
    // object is the loaded data.
    void SetUp() override {
        EngineTest::SetUp();
        _object = std::make_shared<TestProfileObject>();
        _object->Load();
        TestProfile::Setup(_object->Data);
        _object->Data->Initialize(_object);
    }
    void TearDown() override {
        TestProfile::Shutdown();
        EngineTest::TearDown();
    }
    std::shared_ptr<TestSection> Section() const { return _object->Data->Section; }

    std::shared_ptr<TestProfileObject> _object;
};

TEST_F(ProfileTaskTest, ConditionsDecideAndSuccessSavesOnce) {
    struct Case {
        const char* name;
        std::optional<bool> found;  // nothing: no record is looked up
        std::vector<bool> prices;
        bool proceeds;
        size_t conditions;
    };
    const Case cases[] = {
        {"all hold", true, {true, true}, true, 3},
        {"missing object stops the list", false, {true, true}, false, 1},
        {"every price is added even after a failing one", true, {false, true}, false, 3},
        {"no price", true, {}, true, 1},
        {"no conditions", std::nullopt, {}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int savesBefore = _object->Saves;
        const int valueBefore = Section()->Value;
        std::optional<std::shared_ptr<int>> found;
        // A false case stores a null pointer inside the optional. That differs from leaving it
        // empty, which skips the lookup.
        if (c.found) found = *c.found ? std::make_shared<int>(1) : nullptr;
        AddTask task(Section(), found, c.prices);
        EXPECT_EQ(task.Conditions.size(), c.conditions);
        EXPECT_EQ(ProfileTaskConditionExtensions::CanProceed(task), c.proceeds);
        // Both counts are compared with values taken in this round, because the section and the
        // save counter carry over from one case to the next.
        if (c.proceeds) {
            EXPECT_EQ(task.Proceed(), valueBefore + 1);
            EXPECT_EQ(_object->Saves, savesBefore + 1);
        } else {
            EXPECT_THROW(task.Proceed(), ProfileTaskConditionNotSatisfiedException);
            EXPECT_EQ(_object->Saves, savesBefore);
            EXPECT_EQ(Section()->Value, valueBefore);
        }
    }
}

TEST_F(ProfileTaskTest, ConditionQueriesFollowListOrder) {
    // The null pointer stops the constructor before the price is added. With no condition of the
    // asked type, the lookup gives null and the check gives false, not true.
    AddTask missing(Section(), std::shared_ptr<int>(), {true});
    EXPECT_EQ(ProfileTaskConditionExtensions::GetCondition<PriceCondition>(missing), nullptr);
    EXPECT_FALSE(ProfileTaskConditionExtensions::IsSatisfied<PriceCondition>(missing));

    // The list becomes existence, price 100 (failing), price 101 (holding). Index 1 is therefore
    // the first FlagCondition, and its failure decides the answer although the later price holds.
    AddTask priced(Section(), std::make_shared<int>(1), {false, true});
    // A derived type matches its base; the first in list order wins.
    EXPECT_EQ(ProfileTaskConditionExtensions::GetCondition<FlagCondition>(priced), priced.Conditions[1]);
    EXPECT_FALSE(ProfileTaskConditionExtensions::IsSatisfied<PriceCondition>(priced));
    // Only conditions of the asked type are converted, so the existence condition adds no entry
    // and two amounts come out of three conditions.
    const auto amounts = ProfileTaskConditionExtensions::ConvertConditions<PriceCondition>(
        priced, [](const PriceCondition& condition) { return condition.Amount; });
    EXPECT_EQ(amounts, (std::vector<int>{100, 101}));
}

TEST_F(ProfileTaskTest, FailingStepReachesCallerWithoutSave) {
    AddTask task(Section(), std::make_shared<int>(1), {}, true);
    const int savesBefore = _object->Saves;
    // The task's own exception type arrives unchanged, not wrapped as an unmet condition.
    EXPECT_THROW(task.Proceed(), std::runtime_error);
    EXPECT_EQ(_object->Saves, savesBefore);
}

TEST_F(ProfileTaskTest, FailedProceedLeavesTheFileAlone) {
    // Storing 11 and then holding 12 in memory makes a wrong save visible: a second object reading
    // the file would find something other than 11.
    Section()->Value = 11;
    _object->Save();
    Section()->Value = 12;
    AddTask task(Section(), std::shared_ptr<int>(), {});
    EXPECT_THROW(task.Proceed(), ProfileTaskConditionNotSatisfiedException);
    TestProfileObject reader;
    EXPECT_EQ(reader.Load()->Section->Value, 11);
}

// Waits for an outside answer before changing the section.
class WaitTask final : public Sorvane::Profile::AsyncProfileTask<TestProfile, TestSection, int> {
public:
    // The answer source is taken by value. Copies share one state, so completing the test's copy
    // resumes the step that waits on this one.
    WaitTask(std::shared_ptr<TestSection> section, bool holds, engine::TaskCompletionSource<int> answer)
        : AsyncProfileTask(std::move(section)), _answer(std::move(answer)) {
        ProfileTaskConditionExtensions::AddCondition(*this, std::make_shared<FlagCondition>(holds));
    }

protected:
    engine::Task<int> ProceedInternal() override {
        const int value = co_await _answer.task();
        Section->Value = value;
        co_return value;
    }

private:
    engine::TaskCompletionSource<int> _answer;
};

class AsyncProfileTaskTest : public engine::testing::TaskLoopTest {
protected:
    void SetUp() override {
        TaskLoopTest::SetUp();
        _object = std::make_shared<TestProfileObject>();
        TestProfile::Setup(_object->Data);
        _object->Data->Initialize(_object);
    }
    void TearDown() override {
        TestProfile::Shutdown();
        TaskLoopTest::TearDown();
    }
    std::shared_ptr<TestProfileObject> _object;
};

TEST_F(AsyncProfileTaskTest, FailedConditionFailsTheResultWithoutThrowing) {
    engine::TaskCompletionSource<int> answer;
    WaitTask task(_object->Data->Section, false, answer);
    engine::Task<int> result;
    // An unmet condition must not escape from the call itself. The returned task is already
    // faulted without a turn of the loop, and the exception appears when its result is read.
    ASSERT_NO_THROW(result = task.Proceed());
    ASSERT_TRUE(result.IsFaulted());
    EXPECT_THROW(result.Result(), ProfileTaskConditionNotSatisfiedException);
    EXPECT_EQ(_object->Saves, 0);
}

TEST_F(AsyncProfileTaskTest, SavesOnceAfterTheStepAndNotOnItsFailure) {
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        const int savesBefore = _object->Saves;
        engine::TaskCompletionSource<int> answer;
        auto task = std::make_shared<WaitTask>(_object->Data->Section, true, answer);
        engine::Task<int> result = task->Proceed();
        task.reset();  // the running task keeps itself alive
        EXPECT_FALSE(result.IsCompleted());
        EXPECT_EQ(_object->Saves, savesBefore);
        if (succeeds)
            answer.TrySetResult(9);
        else
            answer.TrySetException(std::make_exception_ptr(std::runtime_error("no video")));
        // A faulted task counts as completed too, so one wait serves both the answer and the
        // failure.
        StepUntil([&] { return result.IsCompleted(); });
        if (succeeds) {
            EXPECT_EQ(result.Result(), 9);
            EXPECT_EQ(_object->Saves, savesBefore + 1);
        } else {
            EXPECT_THROW(result.Result(), std::runtime_error);
            EXPECT_EQ(_object->Saves, savesBefore);
        }
    }
}

}  // namespace
}  // namespace profile_test
