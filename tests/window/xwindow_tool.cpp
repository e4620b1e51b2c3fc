// Small X11 helper for the real-window tests: finds the game's window, reads
// its client size, saves it as a PNG, and asks it to close the way a window
// manager's close button does (WM_DELETE_WINDOW), which `xdotool windowclose`
// does not: that destroys the window outright.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Lets DisplayPtr close the connection on every return from main; unique_ptr skips the call when
// opening gave null.
struct DisplayCloser {
  void operator()(Display* d) const { XCloseDisplay(d); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// Searches depth first, a window before its children, and returns the first whose title equals the
// name exactly. Gives 0 when there is none, or when a window's children cannot be queried.
Window FindByName(Display* d, Window w, const char* name) {
  char* title = nullptr;
  if (XFetchName(d, w, &title) != 0 && title != nullptr) {
    const bool match = std::strcmp(title, name) == 0;
    // The title belongs to Xlib's allocator, so it is freed before either way out.
    XFree(title);
    if (match) return w;
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &count) == 0) return 0;
  Window found = 0;
  // The loop ends at the first hit, and the child list is freed afterwards whether or not there
  // was one.
  for (unsigned int i = 0; i < count && found == 0; ++i) found = FindByName(d, children[i], name);
  if (children != nullptr) XFree(children);
  return found;
}

// Prints the window id in decimal, a form that main accepts back as WID.
int Find(Display* d, const char* name) {
  const Window w = FindByName(d, DefaultRootWindow(d), name);
  if (w == 0) return 1;
  std::printf("%lu\n", w);
  return 0;
}

// The width and height that X reports leave out the window's border.
int Size(Display* d, Window w) {
  XWindowAttributes a;
  if (XGetWindowAttributes(d, w, &a) == 0) return 1;
  std::printf("%dx%d\n", a.width, a.height);
  return 0;
}

// Status 0 means only that the request was sent: the program that owns the window decides when to
// act on it, so the window may still be open on return.
int Close(Display* d, Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  // Format 32 makes the data an array of longs: first the protocol's atom, then a timestamp.
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // With an empty event mask, the X server delivers the event to the client that created the
  // window.
  XSendEvent(d, w, False, NoEventMask, &e);
  XFlush(d);
  return 0;
}

// Rows run from top to bottom, three bytes a pixel with no padding. PNG_FORMAT_RGB data has the
// same layout, so the two can be compared byte for byte.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
};

// Fills the picture only on success; callers turn false into exit status 1.
bool Grab(Display* d, Window w, Picture& picture) {
  XWindowAttributes a;
  if (XGetWindowAttributes(d, w, &a) == 0) return false;
  XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  picture.width = a.width;
  picture.height = a.height;
  std::vector<unsigned char>& rgb = picture.rgb;
  rgb.resize(static_cast<size_t>(a.width) * a.height * 3);
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      unsigned char* o = &rgb[(static_cast<size_t>(y) * a.width + x) * 3];
      // The shifts expect red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: pixel
      // 0x22140C becomes 34, 20, 12.
      o[0] = static_cast<unsigned char>((p & image->red_mask) >> 16);
      o[1] = static_cast<unsigned char>((p & image->green_mask) >> 8);
      o[2] = static_cast<unsigned char>(p & image->blue_mask);
    }
  }
  XDestroyImage(image);
  return true;
}

int Shot(Display* d, Window w, const char* path) {
  Picture picture;
  if (!Grab(d, w, picture)) return 1;
  png_image out{};
  out.version = PNG_IMAGE_VERSION;
  out.width = static_cast<png_uint_32>(picture.width);
  out.height = static_cast<png_uint_32>(picture.height);
  out.format = PNG_FORMAT_RGB;
  // A row stride of 0 lets libpng work it out from the width. libpng returns nonzero on success,
  // which is turned round here into an exit status.
  return png_image_write_to_file(&out, path, 0, picture.rgb.data(), 0, nullptr) != 0 ? 0 : 1;
}

// Prints the share of the window's pixels that equal the PNG's, in percent.
int Match(Display* d, Window w, const char* path) {
  Picture picture;
  if (!Grab(d, w, picture)) return 1;
  png_image in{};
  in.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&in, path) == 0) return 1;
  // Must stand between the two read calls: it makes libpng convert whatever the file holds to RGB,
  // and PNG_IMAGE_SIZE below depends on it.
  in.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> expected(PNG_IMAGE_SIZE(in));
  if (png_image_finish_read(&in, nullptr, expected.data(), 0, nullptr) == 0) return 1;
  // A picture of another size is a valid answer of 0 percent, not a failure. Past this check both
  // buffers have the same length, which the loop relies on.
  if (static_cast<int>(in.width) != picture.width || static_cast<int>(in.height) != picture.height) {
    std::printf("0\n");
    return 0;
  }
  size_t same = 0;
  for (size_t i = 0; i < expected.size(); i += 3) {
    same += std::memcmp(&expected[i], &picture.rgb[i], 3) == 0 ? 1 : 0;
  }
  // The division rounds down, so 999 equal pixels of 1000 print 99, and 100 appears only when
  // every pixel matches.
  std::printf("%zu\n", same * 100 / (expected.size() / 3));
  return 0;
}

// Prints how many pixels of the region [x1, x2) × [y1, y2) have this colour.
int Count(Display* d, Window w, char** region, const char* hex) {
  Picture picture;
  if (!Grab(d, w, picture)) return 1;
  const int x1 = std::atoi(region[0]), y1 = std::atoi(region[1]);
  // The region is cut to the picture here and at the loop starts, so one that lies outside or is
  // reversed counts 0.
  const int x2 = std::min(std::atoi(region[2]), picture.width);
  const int y2 = std::min(std::atoi(region[3]), picture.height);
  const unsigned long color = std::strtoul(hex, nullptr, 16);
  // Each cast keeps the low eight bits: "FF961E" gives 255, 150, 30.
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
                 "Y1 X2 Y2 RRGGBB\n",
                 argv[0]);
    return 2;
  }
  DisplayPtr display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
    return 2;
  }
  const std::string command = argv[1];
  // Handled before the id is parsed, since its argument is a name.
  if (command == "find") return Find(display.get(), argv[2]);
  // Base 0 accepts decimal as well as hexadecimal with 0x.
  const Window w = std::strtoul(argv[2], nullptr, 0);
  if (command == "size") return Size(display.get(), w);
  if (command == "close") return Close(display.get(), w);
  // A wrong number of arguments for these three commands falls through to the message below and
  // status 2, while status 1 is left for a command that ran and failed.
  if (command == "shot" && argc == 4) return Shot(display.get(), w, argv[3]);
  if (command == "match" && argc == 4) return Match(display.get(), w, argv[3]);
  if (command == "count" && argc == 8) return Count(display.get(), w, &argv[3], argv[7]);
  std::fprintf(stderr, "%s: unknown command %s\n", argv[0], argv[1]);
  return 2;
}
