/*
 * Replaces the static functions of ConsentHook with lambdas and follows an answer from the hook to
 * the caller's callback, to the ConsentData record in memory and to the file a later launch reads.
 * Hooks and record are static and outlive a single call, so a hook has to be set before the
 * request that uses it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "services_sdk/Consent/ConsentHook.h"
#include "services_sdk/Consent/KelQTXConsent.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::LogType;

class KelQTXConsentTest : public testing::SdkTest {};

TEST_F(KelQTXConsentTest, WithoutHooksTheRequestCompletesThroughItsErrorPath) {
    int completed = 0;
    KelQTX::Consent::RequestAllConsents(engine::Delegate<>::Lambda([&] { ++completed; }));
    // This second request brings neither a new callback nor a second run of the first one. The
    // total of 2 comes from the first request and the subscription made after completion, which is
    // answered at once.
    KelQTX::Consent::RequestAllConsents();
    KelQTX::Consent::OnAllConsentsCompleted(engine::Delegate<>::Lambda([&] { ++completed; }));
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Lines(LogType::Warning),
              (std::vector<std::string>{
                  "KelQTX [Consent] ConsentHook.ShowConsentFormIfRequired is not implemented"}));
    EXPECT_FALSE(KelQTX::Consent::ATT::IsAllowed());
    EXPECT_TRUE(_log.Contains(LogType::Warning, "[Consent] ATT has not completed yet"));
    // An optional tells a callback that never ran from one that answered false: an empty optional
    // does not equal false.
    std::optional<bool> allowed;
    KelQTX::Consent::ATT::Request([&](bool isAllowed) { allowed = isAllowed; });
    EXPECT_EQ(allowed, false);
    EXPECT_TRUE(
        _log.Contains(LogType::Warning, "KelQTX [Consent] ConsentHook.ATTRequest is not implemented"));
}

TEST_F(KelQTXConsentTest, AFormErrorCompletesTheRequestWithoutStoringAnAnswer) {
    // The hook reports only through its error argument and leaves the completion uncalled, as a
    // form that cannot load would.
    ConsentHook::ShowConsentFormIfRequired = [](ConsentHook::FormCompletion, ConsentHook::FormError error) {
        error("offline");
    };
    std::vector<std::string> errors;
    KelQTX::Consent::CMPConsent::ShowConsentFormIfRequired(nullptr,
                                                           [&](std::string e) { errors.push_back(e); });
    EXPECT_EQ(errors, (std::vector<std::string>{"offline"}));
    bool completed = false;
    KelQTX::Consent::RequestAllConsents(engine::Delegate<>::Lambda([&] { completed = true; }));
    EXPECT_TRUE(completed);
    // Neither memory nor a pending write may hold an answer here, or a later launch would skip the
    // form although nobody answered it.
    EXPECT_FALSE(KelQTX::Consent::data().consentAlreadyShown);
    EXPECT_FALSE(QTXFileUtils::IsWritePending("ConsentData"));
}

TEST_F(KelQTXConsentTest, TheFormIsAskedOncePerInstall) {
    int asked = 0;
    ConsentHook::ShowConsentFormIfRequired = [&](ConsentHook::FormCompletion done, ConsentHook::FormError) {
        ++asked;
        done(true);
    };
    std::vector<bool> answers;
    KelQTX::Consent::CMPConsent::ShowConsentFormIfRequired([&](bool can) { answers.push_back(can); },
                                                           nullptr);
    // The pending write has to reach the disk before Reset drops the record in memory.
    QTXFileUtils::Shutdown();
    // A later launch reads the answer back from the file.
    auto hook = ConsentHook::ShowConsentFormIfRequired;
    KelQTX::Consent::Reset();
    // The hook is put back after Reset so that a second showing of the form would be counted in
    // asked.
    ConsentHook::ShowConsentFormIfRequired = hook;
    KelQTX::Consent::CMPConsent::ShowConsentFormIfRequired([&](bool can) { answers.push_back(can); },
                                                           nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

TEST_F(KelQTXConsentTest, OlderFilesKeepTheAnswerUnderItsOldKey) {
    QTXFileUtils::Save("ConsentData", R"({"att":2,"consentAlreadyShown":true,"canShowAds":true})", true);
    EXPECT_TRUE(KelQTX::Consent::data().canRequestAds);
    EXPECT_TRUE(KelQTX::Consent::checkedATT());
    EXPECT_TRUE(KelQTX::Consent::ATT::IsAllowed());
    bool allowed = false;
    // No ATTRequest hook is set in this test, so the true can only come from the stored att value
    // 2.
    KelQTX::Consent::ATT::Request([&](bool isAllowed) { allowed = isAllowed; });
    EXPECT_TRUE(allowed);
}

TEST_F(KelQTXConsentTest, TheTrackingAnswerIsStored) {
    ConsentHook::ATTRequest = [](ConsentHook::ATTCompletion done) { done(false); };
    std::optional<bool> answer;
    CreateFacade();
    KelQTX::Consent::ATT::Request([&](bool isAllowed) { answer = isAllowed; });
    // Asked after a second of real time when consents are asked automatically.
    Step(70);
    // Stops the test here when no answer came, because reading an empty optional is undefined.
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    EXPECT_EQ(KelQTX::Consent::data().att, ConsentData::Status::NotAllowed);
    EXPECT_TRUE(KelQTX::Consent::checkedATT());
}

}  // namespace
}  // namespace QTX
