// trace: every agent's record after every frame, as CSV.
#include <charconv>
#include <cstdio>
#include <limits>
#include <string>

#include "sim/chase_state.h"
#include "tools/lab/agent_counts.h"
#include "tools/lab/command.h"
#include "tools/lab/lab_chase.h"
#include "tools/lab/output_files.h"

namespace {

constexpr std::string_view Valued[] = {"--seed", OfficersOption, ThievesOption, "--frames"};
constexpr std::size_t FlushSize = 1 << 16;
// Nine significant digits read back as the same single-precision value.
constexpr int FloatDigits = 9;

// Appends CSV fields to one buffer and hands it to stdout in large blocks.
class CsvOut {
 public:
  // Agent flushes after a line has reached FlushSize, so the buffer can overshoot by part of a
  // line; the extra 1024 bytes hold that without a reallocation.
  CsvOut() { buffer_.reserve(FlushSize + 1024); }

  void Line(std::string_view text) {
    buffer_ += text;
    buffer_ += '\n';
  }

  // Appends one row in the order of the header that Run prints. The size is tested after the
  // newline, so a block ends between rows.
  void Agent(int frame, char kind, int index, int state, const Motion& m) {
    Number(frame);
    buffer_ += ',';
    buffer_ += kind;
    buffer_ += ',';
    Number(index);
    buffer_ += ',';
    Number(state);
    for (const float value : {m.x, m.y, m.vx, m.vy, m.heading, m.topSpeed}) {
      buffer_ += ',';
      Number(value);
    }
    buffer_ += '\n';
    if (buffer_.size() >= FlushSize) Flush();
  }

  // Must be called after the last row: no destructor flushes, so what is left in the buffer would
  // be lost.
  void Finish() { Flush(); }

 private:
  void Number(int value) {
    // Holds the longest int, the 11 characters of -2147483648. to_chars writes no terminator, so
    // the returned end gives the length.
    char text[16];
    buffer_.append(text, std::to_chars(text, text + sizeof text, value).ptr);
  }

  // As printf's %.9g.
  void Number(float value) {
    // A sign, nine digits, a point and an exponent, as in -1.17549435e-38, take 15 characters.
    char text[32];
    buffer_.append(text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, FloatDigits).ptr);
  }

  // A full disk or a closed pipe ends the run at the first block lost.
  void Flush() {
    // fwrite may only fill stdio's own buffer, so fflush is needed to learn whether the block got
    // out.
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size() || std::fflush(stdout) != 0) {
      throw CannotWrite(StandardOutput);
    }
    buffer_.clear();
  }

  std::string buffer_;
};

void PrintHelp(std::FILE* out) {
  std::fputs(
      "murvello-lab trace --seed S [--officers N] [--thieves M] --frames F\n"
      "  Runs chase frames 0..F-1 and after each one prints one CSV line per agent in\n"
      "  play, thieves first, under the header\n"
      "    frame,kind,index,state,x,y,vx,vy,heading,topSpeed\n"
      "  kind T (state = caught, 0 or 1) or O (state = target, -1 for none); the\n"
      "  numbers are printed to 9 significant digits and read back exactly.\n"
      "  --seed S       the generator's seed, 0..4294967295\n",
      out);
  PrintAgentCountHelp(out);
  std::fputs("  --frames F     frames to run, 1..2147483647\n", out);
}

int Run(std::span<const std::string_view> args) {
  const Options options(args, Valued);
  const std::uint32_t seed = options.Seed("--seed");
  const AgentCounts counts = ReadAgentCounts(options);
  const int frames = options.Int("--frames", 1, std::numeric_limits<int>::max());

  LabChase chase({seed, counts.officers, counts.thieves});
  // A reference to the chase's own state, so the loop sees the frame number and the agents change
  // as RunFrame runs.
  const ChaseState& state = chase.State();
  CsvOut out;
  out.Line("frame,kind,index,state,x,y,vx,vy,heading,topSpeed");
  while (state.chaseFrame < frames) {
    // Taken before RunFrame moves the counter on, so the rows carry the number of the frame just
    // run.
    const int frame = state.chaseFrame;
    chase.RunFrame();
    for (int i = 0; i < state.thiefCount; ++i) {
      out.Agent(frame, 'T', i, state.thieves[i].caught, state.thieves[i].motion);
    }
    for (int j = 0; j < state.officerCount; ++j) {
      out.Agent(frame, 'O', j, state.officers[j].target, state.officers[j].motion);
    }
  }
  out.Finish();
  return 0;
}

}  // namespace

const Command TraceCommand{"trace", "every agent's record after every frame, as CSV", PrintHelp, Run};
