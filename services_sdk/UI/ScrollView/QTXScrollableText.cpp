#include "services_sdk/UI/ScrollView/QTXScrollableText.h"

#include <algorithm>

#include "platform/Core/GameObject.h"
#include "platform/UI/Text.h"
#include "services_sdk/UI/ScrollView/StringExtensionMethods.h"

namespace QTX {

void QTXScrollableText::Init(std::string_view text) {
    SplitTextIntoChunks(text);
    InitScrollView();
}

void QTXScrollableText::SplitTextIntoChunks(std::string_view text) {
    _chunks.clear();
    const std::vector<std::string> lines = StringExtensionMethods::GetLines(text, false);
    for (size_t start = 0; start < lines.size(); start += OFFSET) {
        std::string chunk;
        const size_t end = std::min(start + OFFSET, lines.size());
        for (size_t i = start; i < end; ++i) {
            if (i > start) chunk += '\n';
            chunk += lines[i];
        }
        _chunks.push_back(std::move(chunk));
    }
}

void QTXScrollableText::InitScrollView() {
    if (!_scrollView) _scrollView = GetComponent<QTXScrollView>();
    if (!_scrollView) return;
    _scrollView->SetItemCountFunc([this] { return ItemCountFunc(); });
    _scrollView->SetUpdateFunc(
        [this](int32_t index, engine::RectTransform* item) { UpdateFunc(index, item); });
    _scrollView->UpdateDataIncrementally(false);
}

void QTXScrollableText::UpdateFunc(int32_t index, engine::RectTransform* item) {
    if (!item || index < 0 || index >= ItemCountFunc()) return;
    item->gameObject()->SetActive(true);
    if (auto* text = item->GetComponentInChildren<engine::ui::Text>(true)) text->setText(_chunks[index]);
}

}  // namespace QTX
