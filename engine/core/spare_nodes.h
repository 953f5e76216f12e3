// The nodes of an unordered set's or map's erased elements, kept for its next insertions: a
// table whose keys come and go (nodes entering and leaving the stage, targets whose actions
// end) stops allocating once it has held its usual number of keys.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

template <class Table>
class SpareNodes {
public:
    using Key = typename Table::key_type;

    /// Keeps at most `most` nodes; beyond that erased nodes are freed.
    explicit SpareNodes(size_t most) : most_(most) {}

    /// Inserts key (a set's) or key with value (a map's; an existing key takes the value), in a
    /// kept node when there is one.
    template <class... Value>
    void insert(Table& table, const Key& key, Value&&... value) {
        if (auto it = table.find(key); it != table.end()) {
            if constexpr (sizeof...(Value) > 0) it->second = (std::forward<Value>(value), ...);
            return;
        }
        if (spare_.empty()) {
            table.emplace(key, std::forward<Value>(value)...);
            return;
        }
        typename Table::node_type node = std::move(spare_.back());
        spare_.pop_back();
        if constexpr (sizeof...(Value) > 0) {
            node.key() = key;
            node.mapped() = (std::forward<Value>(value), ...);
        } else {
            node.value() = key;
        }
        table.insert(std::move(node));
    }

    /// Erases key (no-op when absent), keeping its node.
    void erase(Table& table, const Key& key) {
        typename Table::node_type node = table.extract(key);
        if (node && spare_.size() < most_) spare_.push_back(std::move(node));
    }

private:
    std::vector<typename Table::node_type> spare_;
    size_t most_;
};

}  // namespace eng
