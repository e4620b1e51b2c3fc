#include "platform/desktop/font_lookup.h"

#include <cstring>
#include <functional>
#include <memory>

#include "platform/desktop/font_libraries.h"

namespace platform {
namespace {

// The library must outlive the handles.
struct ConfigFree {
  const FontconfigCalls* fc;
  void operator()(FcConfig* config) const { fc->configDestroy(config); }
};
struct PatternFree {
  const FontconfigCalls* fc;
  void operator()(FcPattern* pattern) const { fc->patternDestroy(pattern); }
};
using ConfigHandle = std::unique_ptr<FcConfig, ConfigFree>;
using PatternHandle = std::unique_ptr<FcPattern, PatternFree>;

ConfigHandle LoadConfig(const FontconfigCalls& fc) { return {fc.initLoadConfigAndFonts(), ConfigFree{&fc}}; }

PatternHandle Parse(const FontconfigCalls& fc, const char* query) {
  return {fc.nameParse(reinterpret_cast<const FcChar8*>(query)), PatternFree{&fc}};
}

// fontconfig always answers with its closest face, so each answer is checked.
using Acceptable = std::function<bool(FcPattern*)>;

bool HasFamily(const FontconfigCalls& fc, FcPattern* face, const char* family) {
  FcChar8* name = nullptr;
  for (int i = 0; fc.patternGetString(face, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (std::strcmp(reinterpret_cast<const char*>(name), family) == 0) return true;
  }
  return false;
}

// Every language the query names is one the face covers; true when it names none.
bool CoversLanguages(const FontconfigCalls& fc, FcPattern* face, const FcLangSet* wanted) {
  if (wanted == nullptr) return true;
  FcLangSet* languages = nullptr;
  return fc.patternGetLangSet(face, FC_LANG, 0, &languages) == FcResultMatch && fc.langSetContains(languages, wanted);
}

std::optional<std::string> Match(const FontconfigCalls& fc, FcConfig* config, const char* query,
                                 const Acceptable& acceptable) {
  PatternHandle pattern = Parse(fc, query);
  if (!pattern) return std::nullopt;
  fc.configSubstitute(config, pattern.get(), FcMatchPattern);
  fc.defaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternHandle face(fc.fontMatch(config, pattern.get(), &result), PatternFree{&fc});
  if (!face || !acceptable(face.get())) return std::nullopt;
  FcChar8* file = nullptr;
  if (fc.patternGetString(face.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(file));
}

std::optional<std::string> FindFamilyFile(const FontconfigCalls& fc, const char* family) {
  ConfigHandle config = LoadConfig(fc);
  if (!config) return std::nullopt;
  return Match(fc, config.get(), family, [&fc, family](FcPattern* face) { return HasFamily(fc, face, family); });
}

}  // namespace

std::optional<std::string> FindFamilyFile(const char* family) {
  const auto fc = FontconfigLibrary();
  if (!fc) return std::nullopt;
  return FindFamilyFile(*fc, family);
}

std::optional<std::string> FindFontFile(const std::string& family, const std::string& fallback) {
  const auto fc = FontconfigLibrary();
  if (!fc) return std::nullopt;
  if (!family.empty()) {
    if (auto file = FindFamilyFile(*fc, family.c_str())) return file;
  }
  if (fallback.empty()) return std::nullopt;
  ConfigHandle config = LoadConfig(*fc);
  if (!config) return std::nullopt;
  PatternHandle query = Parse(*fc, fallback.c_str());
  if (!query) return std::nullopt;
  FcLangSet* wanted = nullptr;
  if (fc->patternGetLangSet(query.get(), FC_LANG, 0, &wanted) != FcResultMatch) wanted = nullptr;
  return Match(*fc, config.get(), fallback.c_str(),
               [&fc, wanted](FcPattern* face) { return CoversLanguages(*fc, face, wanted); });
}

}  // namespace platform
