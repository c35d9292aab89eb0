/*
 * Collects a scene's live sprites, labels and canvases and hands them out in drawing order. The
 * add() overloads file each component by its object's creation index and its slot there;
 * itemsByDepth() and canvasesInOrder() copy those lists into reused buffers and sort them stably,
 * so ties keep scene order. The layer holds plain pointers and owns nothing, so a component must
 * be removed before it is destroyed.
 */
#include "platform/ui/ScreenLayer.h"

#include <algorithm>
#include <numeric>

#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"

namespace pf {

ScreenLayer& ScreenLayer::of(Scene& scene) {
    if (auto* layer = scene.system<ScreenLayer>()) return *layer;
    return scene.addSystem(std::make_unique<ScreenLayer>());
}

// Both keys are taken once, when the component is added. A component not found in its object's
// list keeps slot 0.
ScreenLayer::Entry ScreenLayer::entryFor(const Component& c) {
    Entry e;
    e.component = &c;
    e.object = c.object().creationIndex();
    const auto& list = c.object().components();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &c) e.slot = static_cast<uint32_t>(i);
    return e;
}

void ScreenLayer::insertInSceneOrder(std::vector<Entry>& list, Entry e) {
    // Adding a component twice keeps one entry, so it is not painted twice.
    for (const Entry& have : list)
        if (have.component == e.component) return;
    const auto at =
        std::upper_bound(list.begin(), list.end(), e, [](const Entry& a, const Entry& b) {
            // Object first, then slot: (3, 1) goes between (3, 0) and (3, 2), ahead of (7, 0).
            return a.object != b.object ? a.object < b.object : a.slot < b.slot;
        });
    list.insert(at, e);
}

void ScreenLayer::add(const ScreenSprite& s) {
    Entry e = entryFor(s);
    e.item.sprite = &s;
    insertInSceneOrder(items_, e);
}

void ScreenLayer::add(const ScreenLabel& l) {
    Entry e = entryFor(l);
    e.item.label = &l;
    insertInSceneOrder(items_, e);
}

void ScreenLayer::add(const Canvas& c) {
    Entry e = entryFor(c);
    e.canvas = &c;
    insertInSceneOrder(canvases_, e);
}

// Searches both lists, so callers need not say which kind they remove; an unknown component
// changes nothing.
void ScreenLayer::remove(const Component& c) {
    auto same = [&](const Entry& e) { return e.component == &c; };
    std::erase_if(items_, same);
    std::erase_if(canvases_, same);
}

namespace {
float depthOf(const ScreenLayer::Item& it) {
    return it.sprite ? it.sprite->depth() : it.label->depth();
}
}  // namespace

const std::vector<ScreenLayer::Item>& ScreenLayer::itemsByDepth() {
    // Depths follow the objects' positions, which move any time: sorted afresh each frame.
    byDepth_.clear();
    for (const Entry& e : items_) byDepth_.push_back(e.item);
    // Depths 2, 1, 2 for A, B, C give B, A, C: stability keeps A under C.
    std::stable_sort(byDepth_.begin(), byDepth_.end(),
                     [](const Item& a, const Item& b) { return depthOf(a) < depthOf(b); });
    return byDepth_;
}

// The next call refills the returned list, so use it before asking again.
const std::vector<const Canvas*>& ScreenLayer::canvasesInOrder() {
    canvasOrder_.clear();
    for (const Entry& e : canvases_) canvasOrder_.push_back(e.canvas);
    std::stable_sort(canvasOrder_.begin(), canvasOrder_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvasOrder_;
}

}  // namespace pf
