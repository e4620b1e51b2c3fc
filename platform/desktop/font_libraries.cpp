#include "platform/desktop/font_libraries.h"

#include "platform/desktop/shared_library.h"

namespace platform {
namespace {

// Without either the texts come from the glyph atlas, which is said apart.
constexpr LibraryUse Fontconfig{"libfontconfig.so.1", "libfontconfig1", "no font can be looked up"};
constexpr LibraryUse Freetype{"libfreetype.so.6", "libfreetype6", "no font can be drawn"};

void BindFontconfig(SharedLibrary& library, FontconfigCalls& calls) {
  library.Bind(calls.initLoadConfigAndFonts, "FcInitLoadConfigAndFonts");
  library.Bind(calls.configDestroy, "FcConfigDestroy");
  library.Bind(calls.nameParse, "FcNameParse");
  library.Bind(calls.patternDestroy, "FcPatternDestroy");
  library.Bind(calls.patternGetString, "FcPatternGetString");
  library.Bind(calls.patternGetLangSet, "FcPatternGetLangSet");
  library.Bind(calls.langSetContains, "FcLangSetContains");
  library.Bind(calls.configSubstitute, "FcConfigSubstitute");
  library.Bind(calls.defaultSubstitute, "FcDefaultSubstitute");
  library.Bind(calls.fontMatch, "FcFontMatch");
}

void BindFreetype(SharedLibrary& library, FreetypeCalls& calls) {
  library.Bind(calls.initFreeType, "FT_Init_FreeType");
  library.Bind(calls.doneFreeType, "FT_Done_FreeType");
  library.Bind(calls.newFace, "FT_New_Face");
  library.Bind(calls.doneFace, "FT_Done_Face");
  library.Bind(calls.setPixelSizes, "FT_Set_Pixel_Sizes");
  library.Bind(calls.mulFix, "FT_MulFix");
  library.Bind(calls.getCharIndex, "FT_Get_Char_Index");
  library.Bind(calls.loadGlyph, "FT_Load_Glyph");
  library.Bind(calls.outlineEmboldenXY, "FT_Outline_EmboldenXY");
  library.Bind(calls.renderGlyph, "FT_Render_Glyph");
}

}  // namespace

std::shared_ptr<const FontconfigCalls> FontconfigLibrary() { return OpenOnce(Fontconfig, BindFontconfig); }

std::shared_ptr<const FreetypeCalls> FreetypeLibrary() { return OpenOnce(Freetype, BindFreetype); }

}  // namespace platform
