/*
 * Writes each attribution callback to the debug log as a fixed prefix, the callback's name and the
 * text received. Failures go through the same plain log call as successes, and nothing is stored
 * or passed on to the adapter.
 */
#include "startup/Adapters/AppsFlyerCallback.h"

#include "services_sdk/Internal/QTXDebug.h"

namespace Startup {

namespace {
void LogCallback(const char* callback, const std::string& text) {
    QTX::QTXDebug::Log(std::string("[AppsFlyerCallback] ") + callback + " " + text);
}
}  // namespace

void AppsFlyerCallback::onConversionDataSuccess(const std::string& conversionData) {
    LogCallback("onConversionDataSuccess", conversionData);
}

void AppsFlyerCallback::onConversionDataFail(const std::string& error) {
    LogCallback("onConversionDataFail", error);
}

void AppsFlyerCallback::onAppOpenAttribution(const std::string& attributionData) {
    LogCallback("onAppOpenAttribution", attributionData);
}

void AppsFlyerCallback::onAppOpenAttributionFailure(const std::string& error) {
    LogCallback("onAppOpenAttributionFailure", error);
}

}  // namespace Startup
