#pragma once
// The engine layer's own component types (sprites, labels, colliders, cameras, sounds, ...). Every
// Engine registers them when it is made; a game registers only its own.

namespace pf {

class TypeRegistry;

void registerPlatformComponents(TypeRegistry& r);

}  // namespace pf
