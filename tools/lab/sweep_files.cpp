/*
 * Writes a sweep's results as a picture, a CSV or a shard's part, and reads such a part back.
 * Output goes to a PendingFile's work path and is committed only after the writing has succeeded.
 * On the way in, ReadPart loads the bytes and ReadPartText takes the plan from the first line,
 * then checks the rows that follow against that plan. Writer and reader share the mark, column
 * header and closing line as constants, but the order of a row's values is spelled out on both
 * sides.
 */
#include "tools/lab/sweep_files.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "platform/path_text.h"
#include "tools/lab/heat_map.h"

namespace {

constexpr const char* SweepCsvHeader = "officers,thieves,chases,ended,medianSeconds,neverEndedShare";
constexpr const char* PartCsvHeader = "officers,thieves,chases,ended,medianLowFrame,medianHighFrame";
constexpr std::string_view PartMark = "# murvello-lab ";
constexpr std::string_view PartCommand = "sweep";
constexpr const char* CompleteLine = "# complete, %zu cells";
constexpr int PartColumns = 6;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File OpenForWriting(const PendingFile& pending) {
  File file(platform::OpenFile(pending.WorkPath().c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot write " + pending.Path() + ": " + std::strerror(errno));
  return file;
}

void Finish(File file, PendingFile& pending) {
  // The result and errno are taken before fclose, which may change errno. release() gives up
  // ownership, so the deleter does not close the stream a second time.
  const bool written = std::fflush(file.get()) == 0 && !std::ferror(file.get());
  const int error = errno;
  if (std::fclose(file.release()) != 0 || !written) {
    throw std::runtime_error("cannot write " + pending.Path() + ": " + std::strerror(written ? errno : error));
  }
  pending.Commit();
}

void WriteSweepCsv(const std::vector<SweepCell>& cells, PendingFile& csv) {
  File file = OpenForWriting(csv);
  std::fprintf(file.get(), "%s\n", SweepCsvHeader);
  for (const SweepCell& c : cells) {
    std::fprintf(file.get(), "%d,%d,%d,%d,", c.officers, c.thieves, c.chases, c.ended);
    // A negative median leaves its field empty but keeps the column: with 100 chases, 30 of them
    // ended, the row finishes as 100,30,,0.7000.
    if (c.medianSeconds >= 0) std::fprintf(file.get(), "%.3f", c.medianSeconds);
    std::fprintf(file.get(), ",%.4f\n", 1.0 - static_cast<double>(c.ended) / c.chases);
  }
  Finish(std::move(file), csv);
}

// Returns one field more than there are separators, so empty text gives one empty field and a
// trailing separator adds an empty last one. The fields are views into text, which must outlive
// them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    fields.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// Succeeds only if the number fills the whole text: empty text, a leading space or plus sign,
// trailing characters and overflow fail. value may have changed even so, as 12x stores 12 before
// returning false.
bool ParseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

// The header's options, read as a command line would be.
SweepPlan ReadPartPlan(std::span<const std::string_view> words) {
  try {
    const Options options(words, SweepPlanOptions);
    // ReadSweepPlan would take a missing --shard as 1/1, so a header that does not name its shard
    // has to be refused here.
    if (!options.Has("--shard")) throw UsageError("missing --shard");
    return ReadSweepPlan(options);
  } catch (const UsageError& error) {
    throw std::runtime_error(std::string("its first line: ") + error.what());
  }
}

bool ReadCell(std::string_view line, const SweepPlan& plan, SweepCell& cell) {
  const std::vector<std::string_view> fields = Split(line, ',');
  if (fields.size() != PartColumns) return false;
  // The order must match PartCsvHeader and the fprintf in SavePart, as fields are matched by
  // position alone.
  int* values[PartColumns] = {&cell.officers, &cell.thieves,        &cell.chases,
                              &cell.ended,    &cell.medianLowFrame, &cell.medianHighFrame};
  for (int k = 0; k < PartColumns; ++k) {
    if (!ParseInt(fields[k], *values[k])) return false;
  }
  auto isFrame = [&](int frame) { return frame >= -1 && frame <= plan.maxFrames; };
  // CellOf covers the whole sweep, so whether the row belongs to the header's shard is not tested
  // here. On false, cell may already be partly overwritten.
  const bool fits = plan.CellOf(cell.officers, cell.thieves) >= 0 &&
                    static_cast<std::uint64_t>(cell.chases) == plan.seeds.Count() && cell.ended >= 0 &&
                    cell.ended <= cell.chases && isFrame(cell.medianLowFrame) && isFrame(cell.medianHighFrame);
  if (fits) cell = WithMedianSeconds(cell);
  return fits;
}

}  // namespace

void SaveSweep(const SweepPlan& plan, const std::vector<SweepCell>& cells, PendingFile& picture, PendingFile* csv) {
  SweepPicture drawn{plan.officers.first,
                     plan.officers.last,
                     plan.thieves.first,
                     plan.thieves.last,
                     plan.maxFrames,
                     static_cast<int>(plan.seeds.Count()),
                     cells};
  if (!SaveHeatMaps(drawn, picture.WorkPath().c_str())) {
    throw std::runtime_error("cannot write " + picture.Path() + ": " + std::strerror(errno));
  }
  // The CSV is written and committed while the picture is still pending, so a CSV that cannot be
  // written also keeps the picture from being committed.
  if (csv != nullptr) WriteSweepCsv(cells, *csv);
  picture.Commit();
}

void SavePart(const SweepPlan& plan, const std::vector<SweepCell>& cells, PendingFile& part) {
  File file = OpenForWriting(part);
  std::fprintf(file.get(), "%.*s%s %.*s %s\n%s\n", static_cast<int>(PartMark.size()), PartMark.data(), MURVELLO_VERSION,
               static_cast<int>(PartCommand.size()), PartCommand.data(), PlanArguments(plan).c_str(), PartCsvHeader);
  for (const SweepCell& c : cells) {
    std::fprintf(file.get(), "%d,%d,%d,%d,%d,%d\n", c.officers, c.thieves, c.chases, c.ended, c.medianLowFrame,
                 c.medianHighFrame);
  }
  std::fprintf(file.get(), CompleteLine, cells.size());
  std::fputc('\n', file.get());
  Finish(std::move(file), part);
}

SweepPart ReadPart(const std::string& path) {
  const std::filesystem::path file = platform::PathFromUtf8(path);
  std::error_code unreadable;
  // Some systems let a folder be opened as a stream and fail only on reading. This overload does
  // not throw; if the check itself fails it gives false and the open below reports the trouble.
  if (std::filesystem::is_directory(file, unreadable))
    throw std::runtime_error("cannot read " + path + ": it is a folder");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path + ": " + std::strerror(errno));
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) throw std::runtime_error("cannot read " + path + ": " + std::strerror(errno));
  return ReadPartText(path, text);
}

SweepPart ReadPartText(const std::string& path, std::string_view text) {
  auto fault = [&](int line, const std::string& what) {
    return std::runtime_error(path + ":" + std::to_string(line) + ": " + what);
  };
  // A line without its newline was cut off: however it reads, it is not
  // what was written.
  const std::size_t whole = text.rfind('\n') + 1;
  const std::string_view cutOff = text.substr(whole);
  std::vector<std::string_view> lines = Split(text.substr(0, whole), '\n');
  lines.pop_back();  // after the last newline
  if (lines.empty() || !lines[0].starts_with(PartMark)) {
    throw fault(1, "not a shard of a murvello-lab sweep (its first line is not '# murvello-lab VERSION sweep ...')");
  }
  const std::vector<std::string_view> words = Split(lines[0].substr(PartMark.size()), ' ');
  if (words.size() < 2 || words[1] != PartCommand) throw fault(1, "not a shard of a murvello-lab sweep");
  SweepPart part{path, std::string(words[0]), {}, {}, "its last line is missing"};
  try {
    part.plan = ReadPartPlan(std::span(words).subspan(2));
  } catch (const std::runtime_error& error) {
    throw fault(1, error.what());
  }
  if (lines.size() < 2 || lines[1] != PartCsvHeader) throw fault(2, std::string("not the header ") + PartCsvHeader);

  char complete[64];
  for (std::size_t k = 2; k < lines.size(); ++k) {
    const int number = static_cast<int>(k) + 1;
    // Rebuilt for the count so far: after three cells only '# complete, 3 cells' ends the part,
    // and a line with another count falls through to ReadCell, which rejects it.
    std::snprintf(complete, sizeof complete, CompleteLine, part.cells.size());
    if (lines[k] == complete) {
      if (k + 1 < lines.size() || !cutOff.empty()) throw fault(number + 1, "lines after the last one");
      part.unfinished.clear();
      return part;
    }
    SweepCell cell{};
    if (!ReadCell(lines[k], part.plan, cell)) {
      throw fault(number, "not a cell of this sweep: '" + std::string(lines[k]) + "'");
    }
    part.cells.push_back(cell);
  }
  // After the two header lines and three cells the cut line is number 6. With nothing cut off, the
  // reason set at the start stands.
  if (!cutOff.empty()) part.unfinished = "line " + std::to_string(lines.size() + 1) + " is cut off";
  return part;
}
