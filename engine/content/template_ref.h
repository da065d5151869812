#pragma once
// A component field naming another template by resource path ("Props/Flag"); the content
// checks that it exists when the referring template loads. Kept apart from the field codecs
// so a component header that holds one does not pull in the JSON library.
#include <string>

namespace engine::content {

struct TemplateRef {
    std::string path;
    bool empty() const { return path.empty(); }
};

}  // namespace engine::content
