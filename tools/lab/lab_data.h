// The pictures that render and shot write are worth nothing without every
// picture and sound of the game's data folder.
#pragma once

// After StartUp: says which data folder was passed over, if any; when any
// file failed to load, names each on stderr and throws,
// so the command exits with 1 and writes nothing.
void RequireAllAssets();
