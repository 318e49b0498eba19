#pragma once

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tide {

// The answers of requests that always get the same answer (a prediction for
// a given span), kept in memory up to a budget of bytes, the least recently
// used going first. Safe to use from the server's threads at once.
class ResponseCache {
 public:
  explicit ResponseCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

  std::optional<std::string> Find(const std::string& key);
  // Keeps `body` under `key`; one larger than a tenth of the budget is not kept.
  void Keep(const std::string& key, std::string body);

  std::size_t HeldBytes() const;

 private:
  struct Entry {
    std::string key;
    std::string body;
  };
  static std::size_t CostOf(const Entry& entry) { return entry.key.size() + entry.body.size() + 64; }

  mutable std::mutex mutex_;
  std::size_t budget_;
  std::size_t held_ = 0;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
};

}  // namespace tide
