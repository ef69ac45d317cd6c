#pragma once

#include <deque>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace torvex {

// Owns every record of the compiled-in database in address-stable storage. Records refer to
// each other through plain pointers, which stay valid for as long as the store lives.
class RecordStore {
 public:
  RecordStore() = default;
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;
  RecordStore(RecordStore&&) = default;
  RecordStore& operator=(RecordStore&&) = default;

  template <class T, class... Args>
  T* make(Args&&... args) {
    auto& items = pool<T>().items;
    items.emplace_back(std::forward<Args>(args)...);
    return &items.back();
  }

  template <class T>
  size_t count() const {
    auto it = pools_.find(std::type_index(typeid(T)));
    return it == pools_.end() ? 0 : static_cast<const Pool<T>&>(*it->second).items.size();
  }

 private:
  struct PoolBase {
    virtual ~PoolBase() = default;
  };
  template <class T>
  struct Pool : PoolBase {
    std::deque<T> items;
  };

  template <class T>
  Pool<T>& pool() {
    auto key = std::type_index(typeid(T));
    auto it = pools_.find(key);
    if (it == pools_.end()) it = pools_.emplace(key, std::make_unique<Pool<T>>()).first;
    return static_cast<Pool<T>&>(*it->second);
  }

  std::unordered_map<std::type_index, std::unique_ptr<PoolBase>> pools_;
};

}  // namespace torvex
