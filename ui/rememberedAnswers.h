// Answers worked out from files, kept by a key that holds the file's state (its stamp), so that a
// page asking again about an unchanged file neither reads nor decodes it. Safe to use from any
// thread; beyond `Bound` answers the kept ones are forgotten at once.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>

template <class Key, class Value, std::size_t Bound>
class RememberedAnswers {
public:
    std::optional<Value> find(const Key& key) {
        const std::lock_guard lock(_mutex);
        const auto found = _answers.find(key);
        return found != _answers.end() ? std::optional<Value>(found->second) : std::nullopt;
    }
    void remember(const Key& key, const Value& value) {
        const std::lock_guard lock(_mutex);
        if (_answers.size() >= Bound)
            _answers.clear();
        _answers[key] = value;
    }

private:
    std::mutex _mutex;
    std::map<Key, Value> _answers;
};
