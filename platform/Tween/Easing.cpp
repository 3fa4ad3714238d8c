/*
 * Maps progress to eased progress with a closed formula for each curve. Easing::Evaluate settles
 * both ends itself and passes what lies between them to the file-local Evaluate, which works in
 * double and picks the formula in a switch. The formulas rely on that range: outside it the
 * circular ones could take the square root of a negative number. Nothing is stored between calls.
 */
#include "platform/Tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackInOutScale = 1.525;
constexpr double kElastic = 2 * kPi / 3;
constexpr double kElasticInOut = 2 * kPi / 4.5;

// Four parabolas, each shifted to its own centre and raised so that neighbours meet at 1: at t = 2
// / d the second gives 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1. Each test counts on the earlier ones
// having returned.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double PowerIn(double t, int power) {
    return std::pow(t, power);
}
double PowerOut(double t, int power) {
    return 1 - std::pow(1 - t, power);
}
// Both halves give 0.5 at t = 0.5 whatever the power: 2^(power - 1) * 0.5^power on the left, 1 - 1
// / 2 on the right.
double PowerInOut(double t, int power) {
    return t < 0.5 ? std::pow(2, power - 1) * std::pow(t, power) : 1 - std::pow(-2 * t + 2, power) / 2;
}

double Evaluate(Ease ease, double t, double kBack) {
    const double kBackInOut = kBack * kBackInOutScale;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return PowerIn(t, 2);
        case Ease::OutQuad:
            return PowerOut(t, 2);
        case Ease::InOutQuad:
            return PowerInOut(t, 2);
        case Ease::InCubic:
            return PowerIn(t, 3);
        case Ease::OutCubic:
            return PowerOut(t, 3);
        case Ease::InOutCubic:
            return PowerInOut(t, 3);
        case Ease::InQuart:
            return PowerIn(t, 4);
        case Ease::OutQuart:
            return PowerOut(t, 4);
        case Ease::InOutQuart:
            return PowerInOut(t, 4);
        case Ease::InQuint:
            return PowerIn(t, 5);
        case Ease::OutQuint:
            return PowerOut(t, 5);
        case Ease::InOutQuint:
            return PowerInOut(t, 5);
        case Ease::InExpo:
            // The power alone would start at 2^-10 rather than 0, hence the exact value for the
            // end.
            return t == 0 ? 0 : std::pow(2, 10 * t - 10);
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            // Negative while t is below kBack / (kBack + 1), about 0.63 for 1.70158; that is the
            // pull back before the move.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5 ? (std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                           : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic:
            if (t == 0 || t == 1) return t;
            // The phase of 10.75 brings the sine to -1 at t = 1, as (10 - 10.75) * 2 * pi / 3 is
            // -pi / 2, so the curve arrives at 1.
            return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * kElastic);
        case Ease::OutElastic:
            if (t == 0 || t == 1) return t;
            return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * kElastic) + 1;
        case Ease::InOutElastic:
            if (t == 0 || t == 1) return t;
            return t < 0.5
                       ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2
                       : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2 + 1;
        case Ease::InBounce:
            // OutBounce run backwards in time and turned upside down, so the small bounces come
            // first.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that names no enumerator, such as a cast integer, which then runs
    // linearly.
    return t;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Qualified, because inside the class a plain Evaluate would find this member and not the
    // function above.
    return static_cast<float>(engine::Evaluate(ease, static_cast<double>(t), static_cast<double>(overshoot)));
}

}  // namespace engine
