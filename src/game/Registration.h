#pragma once
// Registers every component class of the engine layer and of the game with the type registry, so
// scene files can name them. One list per subsystem, called from here.

void registerGameComponents();
