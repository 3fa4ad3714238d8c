#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/RectTransform.h"
#include "services_sdk/UI/ScrollView/QTXScrollView.h"

namespace QTX {

// A long text (a log, say) shown through the scroll view on its object as chunks of a few lines each, so
// only the chunks in view have text objects.
class QTXScrollableText : public engine::Behaviour {
public:
    static constexpr int32_t OFFSET = 5;

    void Init(std::string_view text);
    void SplitTextIntoChunks(std::string_view text);
    void InitScrollView();
    void UpdateFunc(int32_t index, engine::RectTransform* item);
    int32_t ItemCountFunc() const { return static_cast<int32_t>(_chunks.size()); }

    const std::vector<std::string>& chunks() const { return _chunks; }
    void setScrollView(QTXScrollView* scrollView) { _scrollView = scrollView; }

private:
    engine::Ref<QTXScrollView> _scrollView;
    std::vector<std::string> _chunks;
};

}  // namespace QTX
