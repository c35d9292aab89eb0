#pragma once
// Sets the game up with the engine: registers every component class of the game with the type
// registry (so scene files can name them; one list per subsystem, called from here), adds the
// vehicles' meshes and names the fallback scene. The engine registers its own types itself.

void registerGameComponents();
