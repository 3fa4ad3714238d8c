#pragma once

#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Profile/Tutorial/TutorialTopic.h"
#include "profile/Sorvane/Profile/ProfileSection.h"

class Profile;

// The tutorial topics the player has finished, each once, in the order they were finished.
class TutorialSection final : public Sorvane::Profile::ProfileSection<Profile> {
public:
    // Under app review the onboarding counts as done, so the build opens on its home screen. The remote
    // flag is read here only, once per run.
    void Initialize() override;

    bool IsTopicDone(TutorialTopic topic) const;
    // Appends the topic and saves the profile; a topic already done changes and saves nothing.
    void MarkTopicDone(TutorialTopic topic);

    const std::vector<TutorialTopic>& DoneTopics() const { return _doneTopics; }

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

private:
    std::vector<TutorialTopic> _doneTopics;
};
