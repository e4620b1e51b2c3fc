// Paints the grey playfield and every agent of the chase in its layer.
#pragma once

void DrawField();
