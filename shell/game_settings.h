// What the game tells its platform about itself before the platform starts.
#pragma once

#include "platform/platform.h"

constexpr char GameTitle[] = "Murvello";

constexpr GameSettings MurvelloSettings{
    .messageName = "murvello",
    // A fixed-pitch Japanese face: the setup screen's layout depends on the pitch.
    .fontFace = "IPAGothic",
    .fontFallback = "monospace:lang=ja",
    .glyphAtlas = "data/glyphs.bin",
    .fontPackage = "fonts-ipafont-gothic",
};
