// The decode table: every picture and sound file of some folders, decoded as
// the game decodes it (a sound resampled to the mix rate and folded down to
// stereo), each reduced to one line with a digest of what came out, that
// Linux, Windows and the browser must reproduce exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

// "NAME picture WIDTHxHEIGHT DIGEST", "NAME sound FRAMES DIGEST" or
// "NAME refused: WHY": DIGEST (16 hexadecimal digits) over the 0xAARRGGBB
// pixels or the 16-bit stereo samples, little-endian.
std::string DecodeLine(const std::string& name, std::span<const std::uint8_t> bytes);

// A line for each file of the folders whose name ends in .png, .wav, .ogg,
// .opus, .flac or .aiff, in the order of their names.
std::string DecodeTable(std::span<const std::filesystem::path> folders);

// How far a sound as the game decodes it lies from a reference, the 16-bit
// stereo 44,100 Hz WAVE that `murvello-lab decode` wrote of the same file on
// another system: the largest step between them, in how many of how many
// samples (samples beyond the shorter count as the full scale apart).
struct Deviation {
  int most;
  std::size_t differing;
  std::size_t samples;
};
std::optional<Deviation> Deviate(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> reference);

// "NAME deviates by at most D in K of N samples": the sound as the game
// decodes it against a reference, the 16-bit stereo 44,100 Hz WAVE that
// `murvello-lab decode` wrote of the same file on another system (frames
// beyond the shorter count as deviating by the full scale).
std::string DeviationLine(const std::string& name, std::span<const std::uint8_t> bytes,
                          std::span<const std::uint8_t> reference);
