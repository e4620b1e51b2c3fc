// The chase music: the score rendered as a seamless loop, as Ogg Vorbis.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/assetgen/score.h"

namespace assetgen {

constexpr int MusicChannels = 2;

// Interleaved stereo frames, exactly one pass of the song. Sound that rings
// past the end of the song is wrapped around onto its start, as it would
// sound when the loop comes round, so the last frame flows into the first.
std::vector<float> RenderLoop(const Score& score);

void WriteMusic(const std::filesystem::path& sourceDir, const std::filesystem::path& dataDir);

}  // namespace assetgen
