/*
 * Covers how a command finds a handler and how the outcome comes back as a task. A CommandHandler
 * joins the shared manager when constructed and leaves it when destroyed, so the scope of a local
 * handler decides what Execute can reach. Execute tries handlers in the order they joined, and the
 * chosen function yields a result, or a faulted task if it throws. Where handlers must be told
 * apart, they answer with failure texts of their own, which ReasonOf reads back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "view_framework/Api/Command/CmdEarnResource.h"
#include "view_framework/Api/Command/CmdSpendSoftCurrency.h"
#include "view_framework/Api/Command/CmdWatchRewardAd.h"
#include "view_framework/Api/Command/CommandExtension.h"
#include "view_framework/Api/Command/CommandFail.h"
#include "view_framework/Api/Command/CommandHandler.h"
#include "view_framework/Api/Command/CommandManager.h"
#include "view_framework/Api/Command/CommandSuccess.h"
#include "view_framework/Api/VantrelApi.h"
#include "view_framework/tests/FrameworkTest.h"

namespace Keltonar::Vantrel {
namespace {

using engine::testing::LogCapture;

class CommandTest : public testing::FrameworkTest {
protected:
    // Expects the task to be finished when Execute returns, since nothing here waits. Result()
    // rethrows what a faulted task holds, so the test of a throwing function calls Execute
    // directly.
    static std::shared_ptr<ICommandResult> Run(std::shared_ptr<ICommand> cmd) {
        auto task = VantrelApi::Command()->Execute(std::move(cmd));
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    // Anything that is not a CommandFail, a null result included, comes out as "<success>". The
    // reason is read at the time of the call, which matters because failures share one record.
    static std::string ReasonOf(const std::shared_ptr<ICommandResult>& result) {
        const auto fail = std::dynamic_pointer_cast<CommandFail>(result);
        return fail ? fail->Reason : "<success>";
    }
    // A function that answers with a fixed reason, to tell handlers apart.
    static CommandHandler::CommandFunction Answer(std::string reason) {
        // The reason is captured by value, so the function can outlive the argument it was made
        // from.
        return [reason](std::shared_ptr<ICommand>) { return CommandExtension::FailedTask(nullptr, reason); };
    }
};

TEST_F(CommandTest, TheFirstHandlerThatKnowsTheIdServesIt) {
    // Both join the manager here, first ahead of second. The Add calls come in the opposite order,
    // which shows that joining decides who serves the command.
    CommandHandler first, second;
    second.Add("CmdWatchRewardAd", Answer("second"));
    // The typed Add uses the same id as the string above, so both handlers claim the command.
    first.Add<CmdWatchRewardAd>(Answer("first"));
    EXPECT_EQ(ReasonOf(Run(std::make_shared<CmdWatchRewardAd>())), "first");
    VantrelApi::Command()->UnregisterHandler(&first);
    EXPECT_EQ(ReasonOf(Run(std::make_shared<CmdWatchRewardAd>())), "second");
}

TEST_F(CommandTest, FailuresOfLookup) {
    struct Case {
        std::shared_ptr<ICommand> cmd;
        std::string reason;
    };
    // No handler has been made yet. A null command is also answered with a failure and not with an
    // exception.
    const Case cases[] = {
        {nullptr, "<cmd> should not be null!"},
        {std::make_shared<CmdWatchRewardAd>(), "<CmdWatchRewardAd> has no handler!"},
        {std::make_shared<CmdSpendSoftCurrency>("gem", 3), "<CmdSpendSoftCurrency> has no handler!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReasonOf(Run(c.cmd)), c.reason);

    CommandHandler handler;
    // Asking a handler directly bypasses the manager, and its refusal gives the full type name
    // instead of the bare id.
    auto task = handler.Handle(std::make_shared<CmdWatchRewardAd>());
    EXPECT_EQ(ReasonOf(task.Result()), "Can not handle command: Keltonar.Vantrel.CmdWatchRewardAd");
}

TEST_F(CommandTest, FailuresShareOneRecordAndSuccessesAnother) {
    CommandHandler handler;
    handler.Add("A", Answer("first reason")).Add("B", Answer("second reason"));
    handler.Add("OK", [](std::shared_ptr<ICommand>) { return CommandExtension::SuccessTask(nullptr); });
    // Takes its id at run time, so one type can address all three registrations.
    struct Named : ICommand {
        explicit Named(std::string id) : id(std::move(id)) {}
        const std::string& commandId() const override { return id; }
        std::string id;
    };
    const auto a = Run(std::make_shared<Named>("A"));
    const auto b = Run(std::make_shared<Named>("B"));
    EXPECT_EQ(a, b);
    // Running B rewrote the record that A had returned, so a now reads B's text. A reason must be
    // read or copied before the next command fails.
    EXPECT_EQ(ReasonOf(a), "second reason");
    EXPECT_EQ(Run(std::make_shared<Named>("OK")), Run(std::make_shared<Named>("OK")));
    EXPECT_NE(std::dynamic_pointer_cast<CommandSuccess>(Run(std::make_shared<Named>("OK"))), nullptr);
}

TEST_F(CommandTest, RegistrationRules) {
    LogCapture log;
    CommandHandler handler;  // joined the global manager when made
    // False means the manager changed nothing: the handler is already there, or the pointer is
    // null.
    EXPECT_FALSE(VantrelApi::Command()->RegisterHandler(&handler));
    EXPECT_FALSE(VantrelApi::Command()->RegisterHandler(nullptr));
    EXPECT_FALSE(VantrelApi::Command()->UnregisterHandler(nullptr));

    handler.Add("", Answer("never"));
    EXPECT_FALSE(handler.CanHandleCommand(""));
    handler.Add("CmdWatchRewardAd", Answer("old")).Add("CmdWatchRewardAd", Answer("new"));
    // The refused manager calls above log no warning, so only the two from Add appear: one for the
    // empty id, which is not stored, and one for the replaced function.
    EXPECT_EQ(log.messages(engine::LogType::Warning),
              (std::vector<std::string>{"Cannot add command with null or empty cmdId to CommandHandler.",
                                        "Command 'CmdWatchRewardAd' is already registered in CommandHandler. "
                                        "Overwrite existing registration."}));
    EXPECT_EQ(ReasonOf(Run(std::make_shared<CmdWatchRewardAd>())), "new");
    handler.Clear();
    EXPECT_FALSE(handler.CanHandleCommand("CmdWatchRewardAd"));
}

TEST_F(CommandTest, AHandlerLeavesTheManagerWhenDestroyed) {
    {
        // The manager works with raw pointers, so a handler that stayed registered past this scope
        // would be a dangling one.
        CommandHandler handler;
        handler.Add<CmdWatchRewardAd>(Answer("gone"));
    }
    EXPECT_EQ(ReasonOf(Run(std::make_shared<CmdWatchRewardAd>())), "<CmdWatchRewardAd> has no handler!");
}

TEST_F(CommandTest, AThrowingFunctionFaultsTheResult) {
    CommandHandler handler;
    handler.Add<CmdWatchRewardAd>(
        [](std::shared_ptr<ICommand>) -> CommandResultTask { throw std::runtime_error("no ads"); });
    // The exception does not escape from Execute; it is kept in the task and surfaces when
    // Result() is called.
    auto task = VantrelApi::Command()->Execute(std::make_shared<CmdWatchRewardAd>());
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

}  // namespace
}  // namespace Keltonar::Vantrel
