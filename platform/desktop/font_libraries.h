// The calls of fontconfig and FreeType the text makes, as tables of the
// libraries opened when the font is first looked up, not at exec: the
// title's first frame draws no text.
#pragma once

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <memory>

namespace platform {

struct FontconfigCalls {
  decltype(&FcInitLoadConfigAndFonts) initLoadConfigAndFonts;
  decltype(&FcConfigDestroy) configDestroy;
  decltype(&FcNameParse) nameParse;
  decltype(&FcPatternDestroy) patternDestroy;
  decltype(&FcPatternGetString) patternGetString;
  decltype(&FcPatternGetLangSet) patternGetLangSet;
  decltype(&FcLangSetContains) langSetContains;
  decltype(&FcConfigSubstitute) configSubstitute;
  decltype(&FcDefaultSubstitute) defaultSubstitute;
  decltype(&FcFontMatch) fontMatch;
};

struct FreetypeCalls {
  decltype(&FT_Init_FreeType) initFreeType;
  decltype(&FT_Done_FreeType) doneFreeType;
  decltype(&FT_New_Face) newFace;
  decltype(&FT_Done_Face) doneFace;
  decltype(&FT_Set_Pixel_Sizes) setPixelSizes;
  decltype(&FT_MulFix) mulFix;
  decltype(&FT_Get_Char_Index) getCharIndex;
  decltype(&FT_Load_Glyph) loadGlyph;
  decltype(&FT_Outline_EmboldenXY) outlineEmboldenXY;
  decltype(&FT_Render_Glyph) renderGlyph;
};

// The library's calls, valid while the pointer (or a copy) is held; null
// when the library cannot be had, which has then been said on stderr once.
// The first call opens the library; safe from any thread.
std::shared_ptr<const FontconfigCalls> FontconfigLibrary();
std::shared_ptr<const FreetypeCalls> FreetypeLibrary();

}  // namespace platform
