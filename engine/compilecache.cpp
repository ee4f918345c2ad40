/*
 * Caches compile results by expression text, looks them up with string_views through the
 * transparent hash, and remembers the last entry found or stored.
 */
#include "engine/compilecache.h"

namespace engine {

const CompileCache::Entry* CompileCache::Find(std::string_view text) const {
    if (last_ != nullptr && last_->first == text) return &last_->second;
    const auto found = entries_.find(text);
    if (found == entries_.end()) return nullptr;
    last_ = &*found;
    return &found->second;
}

const CompileCache::Entry& CompileCache::Store(std::string_view text, Entry entry) {
    // Reaching 512 entries drops them all before inserting; a text already present has its entry
    // replaced.
    if (entries_.size() >= kCapacity) Clear();
    const auto [position, inserted] = entries_.insert_or_assign(std::string(text), std::move(entry));
    last_ = &*position;
    return position->second;
}

}  // namespace engine
