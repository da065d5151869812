#pragma once
// Runs pieces of work in forked copies of this process. A fork continues from exactly the
// parent's state, so trying a shot in a child is a perfect what-if: the parent's world is
// untouched and would behave the same way given the same input.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace autoplay {

// Each job runs in its own child and returns a text; at most `parallel` children run at once.
// A child that crashes or exits without answering gives nullopt.
std::vector<std::optional<std::string>> runForked(const std::vector<std::function<std::string()>>& jobs, int parallel);

int defaultParallelism();

}  // namespace autoplay
