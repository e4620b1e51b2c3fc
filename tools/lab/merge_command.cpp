// merge: the parts of a sharded sweep put together into the picture and CSV
// that the sweep run in one go writes, once every cell is there exactly once.
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/lab/command.h"
#include "tools/lab/counted.h"
#include "tools/lab/lab_chase.h"
#include "tools/lab/options.h"
#include "tools/lab/output_file.h"
#include "tools/lab/sweep_files.h"

namespace {

constexpr std::string_view Valued[] = {"--out", "--csv"};
// Cells named in a message at most; the count says how many more.
constexpr std::size_t NamedCells = 12;

void PrintHelp(std::FILE* out) {
  std::fputs(
      "murvello-lab merge PART... --out FILE.png [--csv FILE]\n"
      "  Puts together the parts written by sweep --shard K/N: checks that they\n"
      "  belong to one sweep and hold every combination exactly once (naming those\n"
      "  missing or given twice, and exiting with 1 otherwise), and writes the same\n"
      "  picture and CSV as the sweep run in one go, byte for byte.\n"
      "  PART            a shard's file, as many as there are shards\n"
      "  --out FILE.png  the picture (PNG only)\n"
      "  --csv FILE      the sweep's CSV\n",
      out);
}

std::string Describe(const SweepPart& part) {
  return "murvello-lab " + part.version + " sweep " + PlanArguments(part.plan);
}

// Which part gave each cell; throws naming the cells missing or doubled.
std::vector<const SweepCell*> CellsInOrder(const std::vector<SweepPart>& parts) {
  // Needs at least one part. ReadParts has checked that the plans describe the same sweep, so the
  // first one's numbering serves for all.
  const SweepPlan& plan = parts.front().plan;
  std::vector<std::vector<const SweepPart*>> givers(plan.Cells());
  // These pointers, which are also the result, lead into the parts' own cells, so the caller has
  // to keep parts alive and unchanged while using them.
  std::vector<const SweepCell*> cells(plan.Cells(), nullptr);
  for (const SweepPart& part : parts) {
    for (const SweepCell& cell : part.cells) {
      const int index = plan.CellOf(cell.officers, cell.thieves);
      givers[index].push_back(&part);
      // A second giver overwrites the first, which does no harm: two entries in givers make the
      // function throw before cells is returned.
      cells[index] = &cell;
    }
  }
  std::vector<int> missing;
  std::vector<int> doubled;
  for (int index = 0; index < plan.Cells(); ++index) {
    if (givers[index].empty()) missing.push_back(index);
    if (givers[index].size() > 1) doubled.push_back(index);
  }
  // Lists at most NamedCells combinations, each followed by what detail says about it; 15 indices
  // give 12 lines and "and 3 more".
  auto list = [&](const std::vector<int>& indices, auto&& detail) {
    std::string text;
    for (std::size_t k = 0; k < std::min(indices.size(), NamedCells); ++k) {
      text += "\n  " + CellName(plan, indices[k]) + detail(indices[k]);
    }
    if (indices.size() > NamedCells) text += "\n  and " + std::to_string(indices.size() - NamedCells) + " more";
    return text;
  };
  std::string problems;
  if (!missing.empty()) {
    problems +=
        "\n" + Counted(static_cast<long long>(missing.size()), "combination", "combinations") +
        " (officers x thieves) in no part:" + list(missing, [&](int index) {
          // Names the shard that should have held the cell, so the user knows which one to run or
          // add.
          return " (shard " + std::to_string(plan.ShardOf(index)) + "/" + std::to_string(plan.shard.count) + ")";
        });
  }
  if (!doubled.empty()) {
    problems += "\n" + Counted(static_cast<long long>(doubled.size()), "combination", "combinations") +
                " (officers x thieves) in more than one part:" + list(doubled, [&](int index) {
                  std::string in;
                  // A file named twice on the command line shows up here twice, as each reading is
                  // a part of its own.
                  for (const SweepPart* giver : givers[index]) in += (in.empty() ? " in " : ", ") + giver->path;
                  return in;
                });
  }
  // Thrown only after both lists are made, so one run reports missing and doubled cells together.
  if (!problems.empty()) throw std::runtime_error("the parts do not make one whole sweep:" + problems);
  return cells;
}

std::vector<SweepPart> ReadParts(const std::vector<std::string_view>& paths) {
  std::vector<SweepPart> parts;
  for (std::string_view path : paths) {
    parts.push_back(ReadPart(std::string(path)));
    // Holds only until the next push_back, which may move the parts to new memory; so both
    // references are taken anew in each round.
    const SweepPart& part = parts.back();
    // Tested before the comparison, so a shard that was cut short is reported as such and not as a
    // different sweep.
    if (!part.unfinished.empty()) throw std::runtime_error(part.path + " is incomplete (" + part.unfinished + ")");
    const SweepPart& first = parts.front();
    // The program version has to match as well as the plan. The first part is compared with itself
    // and passes.
    if (part.version != first.version || !SameSweep(part.plan, first.plan)) {
      throw std::runtime_error(part.path + " and " + first.path + " are of different sweeps:\n  " + Describe(part) +
                               "\n  " + Describe(first));
    }
  }
  return parts;
}

int Run(std::span<const std::string_view> args) {
  std::vector<std::string_view> paths;
  // Words that are neither options nor their values are collected in paths, in the order given.
  const Options options(args, Valued, {}, &paths);
  if (paths.empty()) throw UsageError("no parts given (the files that sweep --shard wrote)");
  const std::string out(options.Value("--out"));
  RequirePngName("--out", out);
  // Both output objects exist before the parts are read; when a bad part throws, they are
  // destroyed as Run is left.
  PendingFile picture(out);
  std::optional<PendingFile> table;
  if (options.Has("--csv")) table.emplace(std::string(options.Value("--csv")));

  const std::vector<SweepPart> parts = ReadParts(paths);
  std::vector<SweepCell> cells;
  // The copies come in the plan's cell order, whatever the order of the parts on the command line,
  // and no pointer is null because missing cells have already thrown.
  for (const SweepCell* cell : CellsInOrder(parts)) cells.push_back(*cell);
  const SweepPlan& plan = parts.front().plan;

  SaveSweep(plan, cells, picture, table ? &*table : nullptr);
  // Widened before the multiplication, so a large sweep doesn't overflow int: 200 combinations of
  // 50 seeds are 10,000 chases.
  std::printf("%s over %s from %s: %s\n", Chases(static_cast<long long>(cells.size()) * plan.seeds.Count()).c_str(),
              Counted(static_cast<long long>(cells.size()), "combination", "combinations").c_str(),
              Counted(static_cast<long long>(parts.size()), "part", "parts").c_str(), out.c_str());
  return 0;
}

}  // namespace

const Command MergeCommand{"merge", "the parts of a sharded sweep as one heat map and CSV", PrintHelp, Run};
