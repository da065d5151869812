#pragma once
// One remotely configurable entry of the level flow and the receivers it feeds.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class DataType { NUMBER = 0, STRING = 1, BOOLEAN = 2, JSON = 3 };

struct RemoteData;

// Raised with the entry after a fetched value was stored in it.
class NumberEvent {
public:
    using Listener = std::function<void(const RemoteData&)>;
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    bool empty() const { return listeners_.empty(); }
    void Invoke(const RemoteData& data) const {
        for (const auto& listener : listeners_) listener(data);
    }

private:
    std::vector<Listener> listeners_;
};

struct RemoteData {
    std::string name;
    DataType type = DataType::NUMBER;
    std::int32_t DefaultValue_Number = 0;
    std::string DefaultValue_String;
    bool DefaultValue_Boolean = false;
    std::string DefaultValue_Json;
    // Content names the receivers ("LevelSequence.UpdateLevelConfig"); the manager binds
    // them to onFetched when it is created.
    std::vector<std::string> receivers;
    NumberEvent onFetched;
};
