/*
 * Stores plain pointers without owning them, matched by address. Adding twice keeps one entry,
 * removing an absent one does nothing, and the remaining entries keep their order.
 */
#include "engine/graphics/render_list.h"

#include <algorithm>

namespace engine::graphics {

namespace {
template <class T>
void addOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
}  // namespace

void RenderList::add(MeshRenderer& renderer) { addOnce(renderers_, renderer); }
void RenderList::remove(MeshRenderer& renderer) { std::erase(renderers_, &renderer); }
void RenderList::add(Light& light) { addOnce(lights_, light); }
void RenderList::remove(Light& light) { std::erase(lights_, &light); }

}  // namespace engine::graphics
