#include "engine/content/content_event.h"

#include "engine/content/registry.h"

namespace engine::content {

void ContentEvent::Invoke() const {
    // Copy: a call may rewire this very event (a button replacing its own listeners).
    auto calls = calls_;
    auto listeners = listeners_;
    for (auto& call : calls)
        if (Component* target = call.target.get(); target && call.method) call.method->call(*target, call.arg);
    for (auto& listener : listeners) listener();
}

}  // namespace engine::content
