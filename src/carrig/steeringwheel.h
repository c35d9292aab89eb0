#pragma once
// A steering-wheel picture on the canvas that the player presses and drags around its centre.
// `wheelAngle` (degrees, negative left, positive right, within +- maximumSteeringAngle) follows
// the finger; released, the wheel springs back to the centre at wheelReleasedSpeed.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Canvas.h"

class steeringwheel : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<steeringwheel>& t);
    pf::Ref<pf::UIImage> UI_Element;
    float maximumSteeringAngle = 200;  // degrees
    float wheelReleasedSpeed = 200;    // degrees per second
    float wheelAngle = 0;              // degrees

    /// wheelAngle / maximumSteeringAngle, in -1 .. 1.
    float GetClampedValue() const;
    float GetAngle() const { return wheelAngle; }

    void InitEventsSystem();
    void UpdateRect();
    void PressEvent(const pf::PointerEvent& eventData);
    void DragEvent(const pf::PointerEvent& eventData);
    void ReleaseEvent(const pf::PointerEvent& eventData);

    void start() override;
    /// The wheel's centre again: its picture may sit anchored to the moved screen edges.
    void screenResized() override { UpdateRect(); }
    void update() override;

    bool held() const { return wheelBeingHeld; }
    pf::Vec2 center() const { return centerPoint; }

  private:
    /// Unsigned angle (0 .. 180) between straight up and the point seen from the centre.
    float pointerAngle(pf::Vec2 p) const;

    pf::Ref<pf::UIElement> rectT;
    pf::Vec2 centerPoint{0.0f};
    float wheelPrevAngle = 0;
    bool wheelBeingHeld = false;
};
