/*
 * Keeps the list of finished tutorial topics, without duplicates, and saves the profile when one
 * is added.
 */
#include "profile/Profile/Tutorial/TutorialSection.h"

#include <algorithm>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "profile/Profile/Profile.h"

void TutorialSection::Initialize() {
    // When the remote flag is set, the topics below are marked done at start-up; otherwise the
    // list stays as it is.
    if (!GameSettings::RemoteConfigDocument::FirebaseConfig.app_review_status) return;
    for (const TutorialTopic topic :
         {TutorialTopic::FirstGameplayTutorial, TutorialTopic::GameplayPvPTutorial,
          TutorialTopic::FreeCoinOffer, TutorialTopic::FreeGemOffer, TutorialTopic::PlayPrototype})
        MarkTopicDone(topic);
}

bool TutorialSection::IsTopicDone(TutorialTopic topic) const {
    return std::find(_doneTopics.begin(), _doneTopics.end(), topic) != _doneTopics.end();
}

void TutorialSection::MarkTopicDone(TutorialTopic topic) {
    if (IsTopicDone(topic)) return;
    _doneTopics.push_back(topic);
    // Reached only for a newly added topic, so marking one again saves nothing. Without a profile
    // the change stays in memory.
    if (const auto& profile = Profile()) profile->Save();
}

// A topic listed twice in an edited file is kept once, at its first place.
void TutorialSection::FromJson(const engine::JsonReader& reader) {
    std::vector<TutorialTopic> topics;
    // Returning before the clear keeps the present list when no topics could be read.
    if (!reader.Read("done_topics", topics)) return;
    _doneTopics.clear();
    // IsTopicDone tests the list being rebuilt, which is why it is cleared first: A, B, A loads as
    // A, B.
    for (const TutorialTopic topic : topics)
        if (!IsTopicDone(topic)) _doneTopics.push_back(topic);
}

void TutorialSection::ToJson(engine::JsonWriter& writer) const {
    writer.Write("done_topics", _doneTopics);
}
