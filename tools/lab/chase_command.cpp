// chase: one chase to its end, with every capture.
#include <cstdio>
#include <limits>

#include "shell/chase_time.h"
#include "tools/lab/agent_counts.h"
#include "tools/lab/command.h"
#include "tools/lab/counted.h"
#include "tools/lab/lab_chase.h"

namespace {

// The options that are followed by a value; one added to Run needs its name here too.
constexpr std::string_view Valued[] = {"--seed", OfficersOption, ThievesOption, "--max-frames"};

// The text stops after --seed so that the shared officer and thief lines fall between it and
// --max-frames.
void PrintHelp(std::FILE* out) {
  std::fputs(
      "murvello-lab chase --seed S [--officers N] [--thieves M] [--max-frames F]\n"
      "  Runs one chase until no thief is free and prints one line per capture\n"
      "  (frame, officer, thief, crash sound 0..3), then allCaughtFrame and the time\n"
      "  the result screen shows (minutes:seconds from the end of the countdown). A\n"
      "  chase still running after F frames is reported as not ended: a thief faster\n"
      "  than every officer may never be caught.\n"
      "  --seed S       the generator's seed, 0..4294967295\n",
      out);
  PrintAgentCountHelp(out);
  // The upper limit and "one hour" are plain text: they have to be changed by hand along with
  // Run's range and DefaultMaxFrames.
  std::fprintf(out, "  --max-frames F frames to run at most, 1..2147483647 (default %d, one hour)\n", DefaultMaxFrames);
}

int Run(std::span<const std::string_view> args) {
  const Options options(args, Valued);
  const std::uint32_t seed = options.Seed("--seed");
  const AgentCounts counts = ReadAgentCounts(options);
  const int maxFrames = options.Int("--max-frames", 1, std::numeric_limits<int>::max(), DefaultMaxFrames);

  LabChase chase({seed, counts.officers, counts.thieves});
  std::printf("seed %u, %s, %s\n", seed, Officers(counts.officers).c_str(), Thieves(counts.thieves).c_str());
  // The callback prints each capture as it is reported, so these lines come before the outcome,
  // which is known only when Run returns.
  const ChaseOutcome outcome = chase.Run(maxFrames, [](int frame, const CaptureRecord& capture) {
    std::printf("capture frame %d officer %d thief %d sound %d\n", frame, capture.officer, capture.thief,
                capture.crashSound);
  });
  // A negative frame means that thieves were still free at the limit. That is a result and not an
  // error, so the exit code is 0 either way.
  if (outcome.allCaughtFrame < 0) {
    std::printf("not ended within %s: %d of %s still free\n", Frames(maxFrames).c_str(), outcome.freeThieves,
                Thieves(counts.thieves).c_str());
  } else {
    const ChaseTime time = ResultTime(outcome.allCaughtFrame);
    std::printf("allCaughtFrame %d\ntime %d:%02d\n", outcome.allCaughtFrame, time.minutes, time.seconds);
  }
  return 0;
}

}  // namespace

// The extern declaration in command.h gives this constant external linkage; without it the command
// table could not refer to it.
const Command ChaseCommand{"chase", "one chase to its end, with every capture", PrintHelp, Run};
