/*
 * Defines the states of a show, from none through waiting and showing to failure or success, with
 * their names as text.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace QTX {

enum class ShowAdsState : int32_t {
    None = 0,
    ShowCalled = 1,
    WaitForAd = 2,
    Showing = 3,
    ShowFail = 4,
    ShowSuccess = 5
};

// Without a default branch, compilers can warn when a new enumerator lacks a case here.
constexpr std::string_view ToString(ShowAdsState state) {
    switch (state) {
        case ShowAdsState::None:
            return "None";
        case ShowAdsState::ShowCalled:
            return "ShowCalled";
        case ShowAdsState::WaitForAd:
            return "WaitForAd";
        case ShowAdsState::Showing:
            return "Showing";
        case ShowAdsState::ShowFail:
            return "ShowFail";
        case ShowAdsState::ShowSuccess:
            return "ShowSuccess";
    }
    return "Unknown";
}

}  // namespace QTX
