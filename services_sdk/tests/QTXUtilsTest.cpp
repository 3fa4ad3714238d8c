#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "services_sdk/Core/QTXException.h"
#include "services_sdk/Utils/QTXUtils.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::LogType;

using QTXUtilsTest = testing::SdkTest;

TEST_F(QTXUtilsTest, ThrowIfFailsTowardsTheCallerOtherGuardsOnlyLog) {
    EXPECT_NO_THROW(QTXUtils::ThrowIf(false, "fine"));
    try {
        QTXUtils::ThrowIf(true, "Audio Module is disabled, Please enable it in the KelQTXConfig");
        FAIL() << "expected a QTXException";
    } catch (const QTXException& e) {
        EXPECT_STREQ(e.what(), "Audio Module is disabled, Please enable it in the KelQTXConfig");
    }
    bool made = false;
    QTXUtils::ThrowExceptionIfEditor("as error");
    QTXUtils::ThrowExceptionInEditor("as warning", [&] {
        made = true;
        return std::runtime_error("never");
    });
    EXPECT_FALSE(made);
    EXPECT_EQ(Lines(LogType::Error), std::vector<std::string>{"KelQTX as error"});
    EXPECT_EQ(Lines(LogType::Warning), std::vector<std::string>{"KelQTX as warning"});
}

TEST_F(QTXUtilsTest, SafeInvokeContainsFailuresWithTheirText) {
    std::function<void(int)> action = [](int value) { throw QTXException("bad " + std::to_string(value)); };
    QTXUtils::SafeInvoke(action, 3);
    QTXUtils::SafeInvoke(std::function<void()>());
    QTXUtils::SafeInvoke([] { throw 42; });
    EXPECT_EQ(Lines(LogType::Error),
              (std::vector<std::string>{"KelQTX QTX::QTXException: bad 3", "KelQTX int"}));
}

TEST_F(QTXUtilsTest, SafeInvokeAndClearTakesTheCallbackFirst) {
    int calls = 0;
    std::function<void(int)> callback;
    callback = [&](int value) {
        calls += value;
        EXPECT_FALSE(callback);
    };
    QTXUtils::SafeInvokeAndClear(callback, 2);
    QTXUtils::SafeInvokeAndClear(callback, 2);
    EXPECT_EQ(calls, 2);
}

TEST_F(QTXUtilsTest, TimeDiffLastFireRoundsHalvesToEven) {
    CreateFacade();
    EXPECT_EQ(QTXUtils::GetTimeDiffLastFire("level_end"), 0);
    Step(150);
    EXPECT_EQ(QTXUtils::GetTimeDiffLastFire("other"), 0);
    EXPECT_EQ(QTXUtils::GetTimeDiffLastFire("level_end"), 2);
    Step(210);
    EXPECT_EQ(QTXUtils::GetTimeDiffLastFire("level_end"), 4);
    EXPECT_EQ(QTXUtils::GetTimeDiffLastFire("other"), 4);
    EXPECT_EQ(QTXUtils::GetTimeDiffLastFire("level_end"), 0);
}

struct TemplateCase {
    std::string text;
    std::string templateText;
    bool matches;
};

class QTXUtilsTemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(QTXUtilsTemplateTest, FindsTheLiteralPiecesInOrder) {
    EXPECT_EQ(QTXUtils::IsFromTemplate(GetParam().text, GetParam().templateText), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, QTXUtilsTemplateTest,
    ::testing::Values(TemplateCase{"Adapter <Firebase> is disabled!", "Adapter <{0}> is disabled!", true},
                      TemplateCase{"Firebase init took: 0.25 s", "{0} init took: {1:#0.00} s", false},
                      TemplateCase{"a init took: b s", "{0} init took: {1} s", true},
                      TemplateCase{"took: x init", "{0} init took: {1}", false},
                      TemplateCase{"plain", "plain", true}, TemplateCase{"", "{0}", true},
                      TemplateCase{"x{99999999999999999999}y", "x{99999999999999999999}y", true}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(QTXUtilsSplitTest, PiecesSitAtTheirPlaceholderNumbers) {
    EXPECT_EQ(QTXUtils::SplitTemplate("a{0}b{1}c"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(QTXUtils::SplitTemplate("{0}"), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(QTXUtils::SplitTemplate("none"), std::vector<std::string>{"none"});
}

}  // namespace
}  // namespace QTX
