/*
 * Lends out string builders and hash sets from shared pools, each created on first use. The Get
 * methods clear an object as they hand it out, so a borrower starts empty whatever the last one
 * left.
 */
#include "services_sdk/Utils/QTXPool.h"

namespace QTX {

QTXPool::Pool<QTXPool::StringBuilderPtr>& QTXPool::sbPool1KB() {
    static Pool<StringBuilderPtr> pool(8,
                                       [] { return std::make_unique<StringBuilder>(kSmallBuilderCapacity); });
    return pool;
}

QTXPool::Pool<QTXPool::StringBuilderPtr>& QTXPool::sbPool8KB() {
    static Pool<StringBuilderPtr> pool(8,
                                       [] { return std::make_unique<StringBuilder>(kLargeBuilderCapacity); });
    return pool;
}

QTXPool::Pool<QTXPool::HashSetPtr>& QTXPool::hashsetPool() {
    static Pool<HashSetPtr> pool(4);
    return pool;
}

QTXPool::StringBuilderPtr QTXPool::GetStringBuilder(int32_t capacityInKB) {
    // Only two sizes exist: 1 or less gets a small builder, and 2 or 20 alike get a large one.
    StringBuilderPtr builder = capacityInKB > 1 ? sbPool8KB().Get() : sbPool1KB().Get();
    builder->Clear();
    return builder;
}

std::optional<std::string> QTXPool::ReturnString(StringBuilderPtr builder) {
    if (!builder) return std::nullopt;
    // Copied out first, since the next borrower clears the builder.
    std::string text = builder->ToString();
    Return(std::move(builder));
    return text;
}

void QTXPool::Return(StringBuilderPtr builder) {
    if (!builder) return;
    // Sorted by present capacity, not by origin: a builder no longer at exactly the small capacity
    // goes to the 8 KB pool.
    if (builder->Capacity() == kSmallBuilderCapacity)
        sbPool1KB().Return(std::move(builder));
    else
        sbPool8KB().Return(std::move(builder));
}

QTXPool::HashSetPtr QTXPool::GetHashSet() {
    HashSetPtr set = hashsetPool().Get();
    set->clear();
    return set;
}

void QTXPool::Return(HashSetPtr set) {
    if (set) hashsetPool().Return(std::move(set));
}

void QTXPool::ReturnAndNullize(HashSetPtr& set) {
    // Moving into Return leaves the caller's pointer empty.
    Return(std::move(set));
}

}  // namespace QTX
