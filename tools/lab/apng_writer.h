// Writes frames of 0x00RRGGBB pixels as one animated PNG that browsers play,
// whole or not at all (PendingFile).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tools/lab/output_file.h"

class ApngWriter {
 public:
  // Every frame shows for delayNum/delayDen seconds. Throws on failure.
  ApngWriter(const std::string& path, int width, int height, int delayNum, int delayDen);
  // Throws once a write has failed (a disk that fills), not at the end.
  void AddFrame(std::span<const Color> pixels);
  // Ends the file and records the number of frames. Throws on failure.
  void Finish();

 private:
  void Chunk(const char type[4], std::span<const std::uint8_t> data);

  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  PendingFile pending_;
  std::unique_ptr<std::FILE, FileCloser> file_;
  int width_;
  int height_;
  int delayNum_;
  int delayDen_;
  long frameCountAt_ = 0;  // file offset of the animation control chunk
  std::uint32_t frames_ = 0;
  std::uint32_t sequence_ = 0;
  std::vector<std::uint8_t> rows_;
  std::vector<std::uint8_t> packed_;
};
