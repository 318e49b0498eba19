/*
 * Keeps finished answers in a list ordered by last use, with a hash index pointing at its nodes.
 * Find moves a node to the front, Keep drops nodes from the back, and one mutex guards both
 * structures and the byte total.
 */
#include "server/response_cache.hpp"

namespace tide {

std::optional<std::string> ResponseCache::Find(const std::string& key) {
  const std::lock_guard lock(mutex_);
  const auto found = index_.find(key);
  if (found == index_.end()) return std::nullopt;
  order_.splice(order_.begin(), order_, found->second);
  return found->second->body;
}

void ResponseCache::Keep(const std::string& key, std::string body) {
  Entry entry{key, std::move(body)};
  const std::size_t cost = CostOf(entry);
  if (cost > budget_ / 10) return;
  const std::lock_guard lock(mutex_);
  if (index_.find(key) != index_.end()) return;  // another thread kept it first
  order_.push_front(std::move(entry));
  // The key is a view of the string inside the list node, which never moves, so an index entry
  // must be erased before its node.
  index_.emplace(order_.front().key, order_.begin());
  held_ += cost;
  while (held_ > budget_ && !order_.empty()) {
    const Entry& last = order_.back();
    held_ -= CostOf(last);
    index_.erase(last.key);
    order_.pop_back();
  }
}

std::size_t ResponseCache::HeldBytes() const {
  const std::lock_guard lock(mutex_);
  return held_;
}

}  // namespace tide
