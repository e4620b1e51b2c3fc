// No path is made from narrow text but through platform/path_text.h: on
// Windows narrow text is read in the ANSI code page, and a folder named in
// Japanese goes missing. The sources are read with comments and the insides
// of string literals blanked, so only code can match; ASCII is the same in
// every code page, so a path may be joined with an ASCII literal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

// The one file allowed to convert between text and paths.
constexpr std::string_view PathTextSource = "platform/path_text.cpp";
// Folders below SOURCE_DIR, searched with their subfolders. A new source folder goes unchecked
// until it is named here, and a listed one that does not exist makes the directory iterator throw.
// The tests folder is not listed, so the narrow samples in this file do not count as findings.
constexpr const char* ScannedFolders[] = {"bench", "fuzz", "platform", "present", "shell", "sim", "tools"};

// The pattern is matched against the output of CodeOnly, not the raw source, so a literal appears
// in it only as "" or "#". The text in what is printed with each finding and names the function to
// use instead.
struct NarrowForm {
  const char* what;
  std::regex pattern;
};

// The second form wants something between the brackets, so an empty fs::path() passes. The third
// wants a quote, argv or a c_str() call after the variable's name, so a function that returns a
// path and takes one is not caught.
const NarrowForm NarrowForms[] = {
    {"a path printed as narrow text (use Utf8FromPath)", std::regex(R"(\.(generic_)?(u8)?string\s*\(\s*\))")},
    {"a path made from text (use PathFromUtf8)", std::regex(R"((fs|filesystem)::path\s*[({]\s*[^)}\s])")},
    {"a path named from a literal, argv or a string (use PathFromUtf8)",
     std::regex(R"((fs|filesystem)::path\s+\w+\s*[=({]\s*("|argv\b|[\w.>-]+\.c_str\s*\())")},
    {"a path joined with a literal beyond ASCII (use PathFromUtf8)", std::regex(R"(/\s*"#")")},
    {"a file opened by narrow name (use OpenFile)", std::regex(R"(\bfopen\s*\(|\bpng_image_write_to_file\b)")},
    {"a stream opened by narrow name (open it on a path from PathFromUtf8)",
     std::regex(R"(\b[io]?fstream\s+\w+\s*[({]\s*(argv\b|[\w.>-]+\.c_str\s*\())")},
};

// A file that cannot be opened gives an empty string.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The cast matters because UTF-8 bytes can be negative as char, and isalnum is undefined for
// those.
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Comments become spaces and literals keep only their quotes, around a # for
// text beyond ASCII; line breaks stay, so a match's line is its line in the
// file. A quote after a letter or digit separates digits (1'000).
std::string CodeOnly(std::string_view text) {
  std::string code;
  code.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const std::string_view rest = text.substr(i);
    // Tells the quote in 1'000 from the start of a character literal, and the R that ends a name
    // such as ERR from a raw string prefix.
    const bool afterWord = i > 0 && IsWordCharacter(text[i - 1]);
    if (rest.starts_with("//")) {
      while (i < text.size() && text[i] != '\n') ++i;
      // The inner loop stopped on the line break and the outer ++i will step over it, so it is
      // written here to keep the line count.
      code += '\n';
    } else if (rest.starts_with("/*")) {
      const std::size_t end = text.find("*/", i + 2);
      const std::size_t stop = end == std::string_view::npos ? text.size() : end + 2;
      for (; i < stop; ++i) code += text[i] == '\n' ? '\n' : ' ';
      // The loop left i on the first character after the comment; stepping back lets the outer ++i
      // land on it.
      --i;
    } else if (rest.starts_with("R\"") && !afterWord) {
      const std::size_t open = text.find('(', i);
      // Builds the closing mark from the delimiter between the quote and the bracket: R"x( ends at
      // )x", and a plain )" inside it does not count.
      const std::string close = ")" + std::string(text.substr(i + 2, open - i - 2)) + "\"";
      const std::size_t end = text.find(close, open);
      const std::size_t stop = end == std::string_view::npos ? text.size() : end + close.size();
      code += "\"\"";
      // Both quotes are already written, so a raw string's line breaks follow them: a two-line
      // literal becomes "" and then one break.
      for (; i < stop; ++i) code += text[i] == '\n' ? "\n" : "";
      --i;
    } else if (c == '"' || (c == '\'' && !afterWord)) {
      bool beyondAscii = false;
      // Only the quote that opened the literal closes it, so '"' does not start a string.
      for (++i; i < text.size() && text[i] != c; ++i) {
        // Skips the escaped character, so \" does not end the literal.
        if (text[i] == '\\') ++i;
        beyondAscii = beyondAscii || static_cast<unsigned char>(text[i]) > 0x7F;
      }
      code += c;
      if (beyondAscii) code += '#';
      code += c;
    } else {
      code += c;
    }
  }
  return code;
}

int LineOf(std::string_view code, std::size_t offset) {
  return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

TEST(NarrowPathScanTest, CodeOnlyBlanksCommentsAndLiterals) {
  EXPECT_EQ(CodeOnly("a / \"b/c\" // x / \"y\"\nd"), "a / \"\" \nd");
  EXPECT_EQ(CodeOnly("f(\"a\\\"b\", '\"') /* g(\"x\")\n */ h"), "f(\"\", '')          \n    h");
  EXPECT_EQ(CodeOnly("R\"(x \"y\"\n)\" z"), "\"\"\n z");
  EXPECT_EQ(CodeOnly("p / \"データ\""), "p / \"#\"");
  EXPECT_EQ(CodeOnly("n = 2'000'000'000; f(\"a\")"), "n = 2'000'000'000; f(\"\")");
  EXPECT_EQ(CodeOnly("ERR\"x\""), "ERR\"\"");
}

TEST(NarrowPathScanTest, EveryNarrowFormIsCaught) {
  const char* narrow[] = {
      "std::string s = folder.string();",
      "return fs::path(args[0]) / name;",
      "const std::filesystem::path dir = argv[1];",
      "std::filesystem::path given(text.c_str());",
      "root / \"データ\"",
      "std::FILE* f = std::fopen(name, \"wb\");",
      "std::ifstream in(path.c_str());",
  };
  for (const char* line : narrow) {
    const std::string code = CodeOnly(line);
    EXPECT_TRUE(std::any_of(std::begin(NarrowForms), std::end(NarrowForms), [&](const NarrowForm& form) {
      return std::regex_search(code, form.pattern);
    })) << line;
  }
  // Allowed code that comes close to a form, such as a division or a join with an ASCII literal,
  // must match none of them.
  for (const char* line :
       {"const fs::path file = PathFromUtf8(path);", "fs::path Absolute(const fs::path& root) {", "return fs::path();",
        "OpenFile(path, \"rb\")", "int half = width / 2;", "dir / \"palette.txt\""}) {
    const std::string code = CodeOnly(line);
    for (const NarrowForm& form : NarrowForms) EXPECT_FALSE(std::regex_search(code, form.pattern)) << line;
  }
}

TEST(NarrowPathScanTest, NoSourceMakesAPathFromNarrowText) {
  int files = 0;
  for (const char* folder : ScannedFolders) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / folder)) {
      const fs::path& file = entry.path();
      const fs::path extension = file.extension();
      if (extension != ".cpp" && extension != ".h" && extension != ".in") continue;
      // The generic form has forward slashes on every platform, so it can equal PathTextSource.
      const std::string name = file.lexically_relative(SOURCE_DIR).generic_string();
      if (name == PathTextSource) continue;
      ++files;
      const std::string code = CodeOnly(Contents(file));
      for (const NarrowForm& form : NarrowForms) {
        // Walks every match in the file, and ADD_FAILURE does not stop the test, so one run lists
        // all findings.
        for (auto match = std::sregex_iterator(code.begin(), code.end(), form.pattern); match != std::sregex_iterator();
             ++match) {
          ADD_FAILURE() << name << ":" << LineOf(code, static_cast<std::size_t>(match->position())) << ": " << form.what
                        << ": " << match->str();
        }
      }
    }
  }
  // Without this, a scan that met no files would pass.
  EXPECT_GT(files, 100) << "the sources were not found under " << SOURCE_DIR;
}

}  // namespace
