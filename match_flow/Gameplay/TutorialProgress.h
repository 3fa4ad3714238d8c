#pragma once

#include "profile/Profile/Profile.h"
#include "profile/Profile/Tutorial/TutorialTopic.h"

namespace MatchFlow {

// Whether the player has finished the tutorial topic; false before a profile is loaded.
inline bool IsTutorialTopicDone(TutorialTopic topic) {
    const auto& profile = Profile::Instance();
    return profile && profile->Tutorial && profile->Tutorial->IsTopicDone(topic);
}

}  // namespace MatchFlow
