/*
 * Turns a family name or a fontconfig pattern into the path of a font file. Both lookups go
 * through Match, which runs the query and lets a predicate reject the answer: a family must match
 * by name, a fallback must cover the languages its pattern names. Each lookup loads its own
 * configuration and frees it on return, so no state passes between calls.
 */
#include "platform/desktop/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <functional>
#include <memory>

namespace platform {
namespace {

template <auto Free>
struct FcFree {
  template <class T>
  void operator()(T* object) const {
    Free(object);
  }
};
using ConfigHandle = std::unique_ptr<FcConfig, FcFree<FcConfigDestroy>>;
using PatternHandle = std::unique_ptr<FcPattern, FcFree<FcPatternDestroy>>;

// fontconfig always answers with its closest face, so each answer is checked.
using Acceptable = std::function<bool(FcPattern*)>;

bool HasFamily(FcPattern* face, const char* family) {
  FcChar8* name = nullptr;
  // A face can carry several family names, so the index runs until fontconfig reports no further
  // one.
  for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (std::strcmp(reinterpret_cast<const char*>(name), family) == 0) return true;
  }
  return false;
}

// Every language the query names is one the face covers; true when it names none.
bool CoversLanguages(FcPattern* face, const FcLangSet* wanted) {
  if (wanted == nullptr) return true;
  // The set stays owned by the face's pattern and must not be destroyed here.
  FcLangSet* languages = nullptr;
  return FcPatternGetLangSet(face, FC_LANG, 0, &languages) == FcResultMatch && FcLangSetContains(languages, wanted);
}

std::optional<std::string> Match(FcConfig* config, const char* query, const Acceptable& acceptable) {
  PatternHandle pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query)));
  if (!pattern) return std::nullopt;
  // FcFontMatch expects both substitutions first: the configuration's rules, then defaults for
  // whatever is still unset.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternHandle face(FcFontMatch(config, pattern.get(), &result));
  if (!face || !acceptable(face.get())) return std::nullopt;
  FcChar8* file = nullptr;
  if (FcPatternGetString(face.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  // The string belongs to the face, so it is copied before the handle frees it.
  return std::string(reinterpret_cast<const char*>(file));
}

}  // namespace

std::optional<std::string> FindFamilyFile(const char* family) {
  ConfigHandle config(FcInitLoadConfigAndFonts());
  if (!config) return std::nullopt;
  return Match(config.get(), family, [family](FcPattern* face) { return HasFamily(face, family); });
}

std::optional<std::string> FindFontFile(const std::string& family, const std::string& fallback) {
  if (!family.empty()) {
    if (auto file = FindFamilyFile(family.c_str())) return file;
  }
  if (fallback.empty()) return std::nullopt;
  ConfigHandle config(FcInitLoadConfigAndFonts());
  if (!config) return std::nullopt;
  PatternHandle query(FcNameParse(reinterpret_cast<const FcChar8*>(fallback.c_str())));
  if (!query) return std::nullopt;
  // Points into query, which therefore has to outlive the Match call below.
  FcLangSet* wanted = nullptr;
  if (FcPatternGetLangSet(query.get(), FC_LANG, 0, &wanted) != FcResultMatch) wanted = nullptr;
  return Match(config.get(), fallback.c_str(), [wanted](FcPattern* face) { return CoversLanguages(face, wanted); });
}

}  // namespace platform
