// The generated pictures as files: channels, transparency and the colour key.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "present/asset_handles.h"
#include "tests/present/asset_lookup.h"

namespace {

// Decodes picture files with libpng and tests their pixels. ReadPicture turns a file into a
// row-by-row list of RGBA pixels and notes whether the file itself had transparency. The sprite,
// countdown and title tests find their path through the address of a handle, so no asset has to be
// loaded first; the icon test builds its paths from the size. Sprites must use the exact key
// colour and no alpha, while countdown figures must do the reverse.
struct Pixel {
  int r, g, b, a;
  bool IsKey() const { return r == 255 && g == 0 && b == 255; }
  // Colours a filter or a careless palette would leave at a keyed edge.
  bool NearKey() const { return r >= 192 && g <= 64 && b >= 192; }
};

struct Picture {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
  std::vector<Pixel> pixels;
  // Pixels lie row by row, so in a picture 24 wide (3, 2) is index 2 * 24 + 3 = 51. There is no
  // bounds check: callers keep x and y inside the picture.
  const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

Picture ReadPicture(const char* path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) ADD_FAILURE() << path << ": " << image.message;
  // The alpha flag has to be taken here, while format still describes the file; the next line
  // overwrites it with RGBA, which has the flag for every picture.
  Picture picture{int(image.width), int(image.height), (image.format & PNG_FORMAT_FLAG_ALPHA) != 0, {}};
  image.format = PNG_FORMAT_RGBA;
  // The size macro works from the format just set, so the buffer holds four bytes for each pixel
  // whatever the file stores.
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) ADD_FAILURE() << path << ": " << image.message;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
    picture.pixels.push_back({rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]});
  return picture;
}

// Key pixels that cannot be reached from the picture's edge through other key
// pixels: holes that would show the field through a figure.
int EnclosedKeyPixels(const Picture& picture) {
  std::vector<bool> reached(picture.pixels.size(), false);
  std::vector<std::pair<int, int>> todo;
  const auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
    const std::size_t at = std::size_t(y) * picture.width + x;
    if (reached[at] || !picture.pixels[at].IsKey()) return;
    reached[at] = true;
    todo.emplace_back(x, y);
  };
  // The fill starts from all four borders. Corners are visited twice, which the reached check
  // makes harmless.
  for (int x = 0; x < picture.width; ++x) visit(x, 0), visit(x, picture.height - 1);
  for (int y = 0; y < picture.height; ++y) visit(0, y), visit(picture.width - 1, y);
  while (!todo.empty()) {
    // The pair is copied before pop_back, since the visits below push into the same vector.
    const auto [x, y] = todo.back();
    todo.pop_back();
    // Only the four direct neighbours count. In a 3 by 3 picture with key colour in the corners
    // and the centre alone, the corners are reached but the centre is not, so the result is 1.
    visit(x - 1, y), visit(x + 1, y), visit(x, y - 1), visit(x, y + 1);
  }
  int enclosed = 0;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) enclosed += picture.pixels[i].IsKey() && !reached[i];
  return enclosed;
}

struct Agent {
  const char* name;
  int* handle;
};

std::ostream& operator<<(std::ostream& out, const Agent& agent) { return out << agent.name; }

class SpriteFile : public ::testing::TestWithParam<Agent> {};

TEST_P(SpriteFile, IsKeyedFigureOnExactKeyColour) {
  const char* path = EntryOf(GetParam().handle).file.path;
  const Picture sprite = ReadPicture(path);
  EXPECT_FALSE(sprite.hasAlpha) << path << ": transparency comes from the key colour alone";
  int key = 0;
  for (const Pixel& p : sprite.pixels) {
    key += p.IsKey();
    // NearKey is also true for the exact key, so IsKey must excuse it first. A pixel of 200,30,210
    // fails here; 191,30,210 passes.
    EXPECT_TRUE(p.IsKey() || !p.NearKey()) << path << ": near-key colour " << p.r << "," << p.g << "," << p.b;
  }
  EXPECT_TRUE(sprite.at(0, 0).IsKey()) << path << ": the background is not keyed";
  EXPECT_GT(key, 0) << path;
  EXPECT_LT(key, int(sprite.pixels.size())) << path << ": no figure";
  EXPECT_EQ(EnclosedKeyPixels(sprite), 0) << path;
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Agents, SpriteFile,
                         ::testing::Values(Agent{"Thief", &thiefImage}, Agent{"CaughtThief", &caughtThiefImage},
                                           Agent{"Officer", &officerImage}),
                         [](const auto& instance) { return std::string(instance.param.name); });

class CountdownFile : public ::testing::TestWithParam<int> {};

TEST_P(CountdownFile, HasSmoothAlphaAndNoKeyColour) {
  const char* path = EntryOf(&screenImages[GetParam()]).file.path;
  const Picture figure = ReadPicture(path);
  ASSERT_TRUE(figure.hasAlpha) << path;
  int clear = 0, solid = 0, edge = 0;
  for (const Pixel& p : figure.pixels) {
    clear += p.a == 0;
    solid += p.a == 255;
    edge += p.a > 0 && p.a < 255;
    // A fully transparent pixel may hold the key colour, as it is not seen anyway.
    EXPECT_FALSE(p.IsKey() && p.a > 0) << path << ": a visible pixel would be keyed out";
  }
  EXPECT_EQ(figure.at(0, 0).a, 0) << path;
  EXPECT_EQ(figure.at(figure.width - 1, figure.height - 1).a, 0) << path;
  // More than a fifth of all pixels must be fully opaque: in a 200 by 250 picture, at least 10001
  // of 50000.
  EXPECT_GT(solid, int(figure.pixels.size()) / 5) << path << ": figure too thin to read";
  EXPECT_GT(clear, 0) << path;
  EXPECT_GT(edge, 0) << path << ": edges not anti-aliased";
}

// Range leaves out its end, so this runs for indices 0 to 3; index 4 is the title, tested below.
INSTANTIATE_TEST_SUITE_P(Figures, CountdownFile, ::testing::Range(0, 4));

TEST(TitleFile, IsOpaqueAndShowsTheField) {
  const char* path = EntryOf(&screenImages[4]).file.path;
  const Picture title = ReadPicture(path);
  EXPECT_FALSE(title.hasAlpha) << path;
  const Pixel& corner = title.at(0, title.height - 1);
  EXPECT_EQ(corner.r, 64);
  EXPECT_EQ(corner.g, 64);
  EXPECT_EQ(corner.b, 64);
}

TEST(IconFiles, AreSquareWithClearBackground) {
#if defined(_WIN32)
  GTEST_SKIP() << "the icon files are the Linux build's; the Windows build packs them into its resources";
#endif
  for (int size : {16, 32, 48, 64, 128, 192, 256, 512}) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    const std::string path = "icons/hicolor/" + square + "/apps/murvello.png";
    const Picture icon = ReadPicture(path.c_str());
    EXPECT_TRUE(icon.hasAlpha) << path;
    EXPECT_EQ(icon.width, size) << path;
    EXPECT_EQ(icon.height, size) << path;
    EXPECT_EQ(icon.at(0, size - 1).a, 0) << path;
  }
}

}  // namespace
