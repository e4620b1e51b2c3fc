// Shared test support: a headless platform per test, and small asset files
// made on the spot.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"

using Bytes = std::vector<std::uint8_t>;

// A PNG of straight 0xAARRGGBB pixels stored as `kind`: RGB drops alpha,
// Gray keeps only the green channel, Palette keeps alpha in the palette.
enum class PngKind { Rgb, Rgba, Palette, Gray, Rgba16 };

// Starts the platform headless for each test and ends it afterwards.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // UseHeadless, then StartLibrary: EndLibrary ends the headless run too.
  static int StartHeadless();

  // A path in a directory of this test's own, removed afterwards.
  std::string PathFor(const std::string& name) const;
  std::string WriteFile(const std::string& name, const Bytes& bytes) const;
  // Loads the pixels as an image through a PNG file.
  int LoadPixels(int width, int height, const std::vector<std::uint32_t>& pixels, PngKind kind = PngKind::Rgba) const;

  // The pixel at (x, y) after presenting the back buffer.
  static Color PresentedPixel(int x, int y);

 private:
  std::filesystem::path directory_;
};

// See PngKind.
Bytes EncodePng(PngKind kind, int width, int height, const std::vector<std::uint32_t>& pixels);

struct WaveShape {
  int bits = 16;
  int channels = 1;
  int rate = 22050;
  int frames = 2205;
  bool floating = false;
};
// A RIFF WAVE of a quiet square wave.
Bytes EncodeWave(const WaveShape& shape);

// A 440 Hz sine tone at 0.3 of full scale in any format libsndfile writes
// (major format | subtype), through the game's own sound writer.
Bytes EncodeTone(int format, int channels, int rate, int frames);
Bytes EncodeVorbis(int channels, int rate, int frames);
