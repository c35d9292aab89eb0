#pragma once
// An open dialog takes all pointer input: while a component holds the modal claim, the
// immediate-mode GUI buttons of every other component report no click, and sprite buttons ask
// `Modal::blocks(this)` before they act. The owner calls hold() every frame its dialog is open
// (from update, so the claim is in force before anything reads this frame's input) and release()
// when it closes; a claim not renewed lapses after one frame, and a scene change drops it.

namespace pf {

class Component;

namespace Modal {
void hold(const Component* owner);
void release(const Component* owner);
/// Whether a dialog of another component than `asker` is open.
bool blocks(const Component* asker);
/// Whether a dialog of another component than the one whose drawGui is running is open.
bool blocksDrawing();
void reset();
}  // namespace Modal

}  // namespace pf
