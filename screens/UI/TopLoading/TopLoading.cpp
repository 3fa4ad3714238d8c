/*
 * Both counters end in ShowContent, which derives the object's visibility from the count alone, so
 * overlapping callers keep it visible until the last one pops.
 */
#include "screens/UI/TopLoading/TopLoading.h"

namespace Screens {

void TopLoading::Awake() {
    s_instance = this;
    ShowContent();
}

void TopLoading::OnDestroy() {
    // Only the registered spinner clears the slot, since a later Awake may have replaced it.
    if (s_instance.get() == this) s_instance.reset();
}

void TopLoading::Push() {
    if (TopLoading* spinner = s_instance.get()) spinner->PushInternal();
}

void TopLoading::Pop() {
    if (TopLoading* spinner = s_instance.get()) spinner->PopInternal();
}

void TopLoading::PushInternal() {
    ++_count;
    ShowContent();
}

void TopLoading::PopInternal() {
    if (_count == 0) return;
    --_count;
    ShowContent();
}

void TopLoading::ShowContent() {
    if (_content) _content->SetActive(_count > 0);
}

}  // namespace Screens
