/*
 * Creates a type's sample component on first request, then reuses it.
 */
#include "engine/content/registry.h"

namespace engine::content {

const Component& TypeInfo::sample() const {
    if (!sample_) sample_ = create();
    return *sample_;
}

}  // namespace engine::content
