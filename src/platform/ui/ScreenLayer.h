#pragma once
// The screen layer of one scene: the screen sprites, labels and canvases that are live (enabled on
// an active object). Each joins when it is enabled and leaves when it is disabled or destroyed, so
// a frame paints what is here without looking at the rest of the scene. The scene also tells the
// layer of every component it frees, so an entry never outlives its component (not even one of a
// class whose onDisable leaves the layer's alone).

#include <cstdint>
#include <vector>

#include "platform/scene/Scene.h"

namespace pf {

class Canvas;
class ScreenLabel;
class ScreenSprite;

class ScreenLayer : public SceneSystem {
  public:
    /// A sprite or a label (exactly one of the two is set).
    struct Item {
        const ScreenSprite* sprite = nullptr;
        const ScreenLabel* label = nullptr;
    };

    /// The scene's layer, made the first time one is asked for.
    static ScreenLayer& of(Scene& scene);

    void add(const ScreenSprite& s);
    void add(const ScreenLabel& l);
    void add(const Canvas& c);
    void remove(const Component& c);
    void componentRemoved(Component& c) override { remove(c); }

    /// Sprites and labels in drawing order: by depth, higher on top; equal depths in scene order.
    const std::vector<Item>& itemsByDepth();
    /// Canvases in drawing order: by sort order, higher on top; equal ones in scene order.
    const std::vector<const Canvas*>& canvasesInOrder();
    bool empty() const { return items_.empty() && canvases_.empty(); }

  private:
    struct Entry {
        uint64_t object = 0;  // the object's creation index
        uint32_t slot = 0;    // the component's place on its object
        Item item;
        const Canvas* canvas = nullptr;
        const Component* component = nullptr;
    };
    static Entry entryFor(const Component& c);
    static void insertInSceneOrder(std::vector<Entry>& list, Entry e);

    std::vector<Entry> items_, canvases_;  // each in scene order
    std::vector<Item> byDepth_;
    std::vector<const Canvas*> canvasOrder_;
};

}  // namespace pf
