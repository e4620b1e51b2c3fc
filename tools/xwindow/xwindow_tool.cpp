// Small X11 helper for the real-window tests: finds the game's window, reads
// its client size, saves it as a PNG, and asks it to close the way a window
// manager's close button does (WM_DELETE_WINDOW), which `xdotool windowclose`
// does not: that destroys the window outright. It also times a start from
// exec to the window and to its first picture, for the measuring scripts.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/png_write.h"
#include "tools/support/png_file_read.h"

namespace {

struct DisplayCloser {
  void operator()(Display* d) const { XCloseDisplay(d); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

Window FindByName(Display* d, Window w, const char* name) {
  char* title = nullptr;
  if (XFetchName(d, w, &title) != 0 && title != nullptr) {
    const bool match = std::strcmp(title, name) == 0;
    XFree(title);
    if (match) return w;
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) found = FindByName(d, children[i], name);
  if (children != nullptr) XFree(children);
  return found;
}

int Find(Display* d, const char* name) {
  const Window w = FindByName(d, DefaultRootWindow(d), name);
  if (w == 0) return 1;
  std::printf("%lu\n", w);
  return 0;
}

int Size(Display* d, Window w) {
  XWindowAttributes a;
  if (XGetWindowAttributes(d, w, &a) == 0) return 1;
  std::printf("%dx%d\n", a.width, a.height);
  return 0;
}

int Close(Display* d, Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XFlush(d);
  return 0;
}

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
};

struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

bool GrabArea(Display* d, Window w, const Area& area, Picture& picture) {
  XImage* image = XGetImage(d, w, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  picture.width = area.width;
  picture.height = area.height;
  std::vector<unsigned char>& rgb = picture.rgb;
  rgb.resize(static_cast<size_t>(area.width) * area.height * 3);
  // Read in place where the server's layout is the usual one: a pixel at a
  // time through XGetPixel is slow enough to skew the start-up timing.
  const bool plain32 = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xFF0000 &&
                       image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
  for (int y = 0; y < area.height; ++y) {
    const auto* row =
        reinterpret_cast<const unsigned char*>(image->data) + static_cast<size_t>(y) * image->bytes_per_line;
    for (int x = 0; x < area.width; ++x) {
      std::uint32_t word = 0;
      if (plain32) std::memcpy(&word, row + static_cast<size_t>(x) * 4, 4);
      const unsigned long p = plain32 ? word : XGetPixel(image, x, y);
      unsigned char* o = &rgb[(static_cast<size_t>(y) * area.width + x) * 3];
      o[0] = static_cast<unsigned char>((p & image->red_mask) >> 16);
      o[1] = static_cast<unsigned char>((p & image->green_mask) >> 8);
      o[2] = static_cast<unsigned char>(p & image->blue_mask);
    }
  }
  XDestroyImage(image);
  return true;
}

bool Grab(Display* d, Window w, Picture& picture) {
  XWindowAttributes a;
  if (XGetWindowAttributes(d, w, &a) == 0) return false;
  return GrabArea(d, w, {0, 0, a.width, a.height}, picture);
}

Picture Crop(const Picture& picture, const Area& area) {
  Picture part{area.width, area.height, {}};
  for (int y = area.y; y < area.y + area.height; ++y) {
    const auto row = picture.rgb.begin() + (static_cast<std::ptrdiff_t>(y) * picture.width + area.x) * 3;
    part.rgb.insert(part.rgb.end(), row, row + static_cast<std::ptrdiff_t>(area.width) * 3);
  }
  return part;
}

int Shot(Display* d, Window w, const char* path) {
  Picture picture;
  if (!Grab(d, w, picture)) return 1;
  return platform::WritePngFile(path, picture.rgb, picture.width, picture.height, false) ? 0 : 1;
}

bool ReadPng(const char* path, Picture& picture) {
  auto png = ReadPngFile(path, PNG_FORMAT_RGB);
  if (!png) return false;
  picture = {png->width, png->height, std::move(png->bytes)};
  return true;
}

std::size_t SharePercent(const Picture& seen, const Picture& expected) {
  if (seen.width != expected.width || seen.height != expected.height || expected.rgb.empty()) return 0;
  std::size_t same = 0;
  for (std::size_t i = 0; i < expected.rgb.size(); i += 3) {
    same += std::memcmp(&expected.rgb[i], &seen.rgb[i], 3) == 0 ? 1 : 0;
  }
  return same * 100 / (expected.rgb.size() / 3);
}

// Prints the share of the window's pixels that equal the PNG's, in percent.
int Match(Display* d, Window w, const char* path) {
  Picture picture;
  Picture expected;
  if (!Grab(d, w, picture) || !ReadPng(path, expected)) return 1;
  std::printf("%zu\n", SharePercent(picture, expected));
  return 0;
}

// A window can vanish between being listed and being asked about; that only
// means it is not the one looked for.
int IgnoreXError(Display* /*d*/, XErrorEvent* /*event*/) { return 0; }

bool Exited(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

// Starts PROGRAM with this tool's own display connection already open (Xvfb
// refuses a share of connections opened at the same moment), then watches it
// from one process, so no tool start-up lands inside the figures. Prints the
// program's pid, its window, and the milliseconds from the start to the window
// existing and to the window showing FILE.png to at least PERCENT %. The
// program keeps running.
int TimeStart(Display* d, const char* name, const char* path, int percent, char** program) {
  using Clock = std::chrono::steady_clock;
  constexpr auto FindPoll = std::chrono::milliseconds(1);
  constexpr auto MatchPoll = std::chrono::milliseconds(2);
  constexpr auto Patience = std::chrono::seconds(60);
  Picture expected;
  if (!ReadPng(path, expected)) return 1;
  XSetErrorHandler(IgnoreXError);
  const auto sinceStart = [start = Clock::now()] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  };
  pid_t pid = 0;
  if (posix_spawnp(&pid, program[0], nullptr, nullptr, program, environ) != 0) return 1;
  Window w = 0;
  while ((w = FindByName(d, DefaultRootWindow(d), name)) == 0) {
    if (Exited(pid) || sinceStart() > Patience) return 1;
    std::this_thread::sleep_for(FindPoll);
  }
  const auto window = sinceStart();
  // A small patch from the middle is watched first: a whole window every few
  // milliseconds would keep the X server, and so the game, busy.
  constexpr int ProbeSide = 32;
  const Area probe{(expected.width - ProbeSide) / 2, (expected.height - ProbeSide) / 2, ProbeSide, ProbeSide};
  const Picture expectedProbe = Crop(expected, probe);
  const auto shows = [&](const Area& area, const Picture& wanted) {
    Picture seen;
    return GrabArea(d, w, area, seen) && SharePercent(seen, wanted) >= static_cast<std::size_t>(percent);
  };
  // The picture counts from the look that saw the patch (the end of that
  // look), once the whole window, read after it, confirms it.
  const Area whole{0, 0, expected.width, expected.height};
  for (;;) {
    const bool patchShows = shows(probe, expectedProbe);
    const auto look = sinceStart();
    if (patchShows && shows(whole, expected)) {
      std::printf("%d %lu %lld %lld\n", static_cast<int>(pid), w, static_cast<long long>(window.count()),
                  static_cast<long long>(look.count()));
      return 0;
    }
    if (Exited(pid) || look > Patience) return 1;
    std::this_thread::sleep_for(MatchPoll);
  }
}

// Prints how many pixels of the region [x1, x2) × [y1, y2) have this colour.
int Count(Display* d, Window w, char** region, const char* hex) {
  Picture picture;
  if (!Grab(d, w, picture)) return 1;
  const int x1 = std::atoi(region[0]), y1 = std::atoi(region[1]);
  const int x2 = std::min(std::atoi(region[2]), picture.width);
  const int y2 = std::min(std::atoi(region[3]), picture.height);
  const unsigned long color = std::strtoul(hex, nullptr, 16);
  const unsigned char rgb[3] = {static_cast<unsigned char>(color >> 16), static_cast<unsigned char>(color >> 8),
                                static_cast<unsigned char>(color)};
  int count = 0;
  for (int y = std::max(y1, 0); y < y2; ++y) {
    for (int x = std::max(x1, 0); x < x2; ++x) {
      count += std::memcmp(&picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3], rgb, 3) == 0 ? 1 : 0;
    }
  }
  std::printf("%d\n", count);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: %s find NAME | size WID | close WID | shot WID FILE.png | match WID FILE.png | count WID X1 "
                 "Y1 X2 Y2 RRGGBB | time-start NAME FILE.png PERCENT PROGRAM [ARG...]\n",
                 argv[0]);
    return 2;
  }
  DisplayPtr display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
    return 2;
  }
  const std::string command = argv[1];
  if (command == "find") return Find(display.get(), argv[2]);
  if (command == "time-start" && argc >= 6) {
    return TimeStart(display.get(), argv[2], argv[3], std::atoi(argv[4]), &argv[5]);
  }
  const Window w = std::strtoul(argv[2], nullptr, 0);
  if (command == "size") return Size(display.get(), w);
  if (command == "close") return Close(display.get(), w);
  if (command == "shot" && argc == 4) return Shot(display.get(), w, argv[3]);
  if (command == "match" && argc == 4) return Match(display.get(), w, argv[3]);
  if (command == "count" && argc == 8) return Count(display.get(), w, &argv[3], argv[7]);
  std::fprintf(stderr, "%s: unknown command %s\n", argv[0], argv[1]);
  return 2;
}
