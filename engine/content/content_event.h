#pragma once
// A list of method calls wired in content ("onClick", a win event): each call names a target
// component and one of its bindable methods, with an optional argument.
#include <functional>
#include <vector>

#include "engine/content/method_arg.h"
#include "engine/core/component.h"

namespace engine::content {

struct MethodInfo;

class ContentEvent {
public:
    struct Call {
        Ref<Component> target;
        const MethodInfo* method = nullptr;
        MethodArg arg;
    };

    // Calls each bound method whose target still exists.
    void Invoke() const;
    bool empty() const { return calls_.empty() && listeners_.empty(); }
    std::size_t size() const { return calls_.size() + listeners_.size(); }
    void add(Call call) { calls_.push_back(std::move(call)); }
    // Listeners added in code run after the content calls.
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() {
        calls_.clear();
        listeners_.clear();
    }
    const std::vector<Call>& calls() const { return calls_; }

private:
    std::vector<Call> calls_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine::content
