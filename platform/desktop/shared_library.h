// A shared library opened by the program itself (dlopen) rather than at
// exec, its calls bound by name into a table of function pointers.
#pragma once

#include <memory>
#include <string>

#include "platform/say.h"

namespace platform {

// Open from construction to destruction (dlclose). Every symbol is bound at
// open, so a library that lacks one of those it needs fails here, not at a
// call.
class SharedLibrary {
 public:
  explicit SharedLibrary(const char* soname);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Does nothing once something has failed: the first failure is the one said.
  template <class Function>
  void Bind(Function*& call, const char* name) {
    if (void* found = Find(name)) call = reinterpret_cast<Function*>(found);
  }
  // Empty while the library is open and has every symbol asked for; else
  // the dynamic loader's reason (dlerror).
  const std::string& failure() const { return failure_; }

 private:
  void* Find(const char* name);

  void* handle_ = nullptr;
  std::string failure_;
};

// What a library gives the game and what the game does without it.
struct LibraryUse {
  const char* soname;   // the versioned name, as the runtime package installs it
  const char* package;  // Debian's package of it
  const char* without;  // what the game does when it cannot be had
};

// The library opened and its Calls bound by Bind(library, calls), held open
// for as long as the pointer given or a copy of it lives; null when it cannot
// be had, which is said on stderr with the loader's reason.
template <class Calls>
std::shared_ptr<const Calls> OpenLibrary(const LibraryUse& use, void (*bind)(SharedLibrary&, Calls&)) {
  struct Bound {
    explicit Bound(const char* soname) : library(soname) {}
    SharedLibrary library;
    Calls calls{};
  };
  auto bound = std::make_shared<Bound>(use.soname);
  bind(bound->library, bound->calls);
  if (!bound->library.failure().empty()) {
    Say("%s could not be loaded (%s); %s (install %s)", use.soname, bound->library.failure().c_str(), use.without,
        use.package);
    return nullptr;
  }
  return std::shared_ptr<const Calls>(bound, &bound->calls);
}

// OpenLibrary once a run for the one library whose calls Calls holds: the
// first call opens it, or says why it cannot; every later one shares that.
template <class Calls>
std::shared_ptr<const Calls> OpenOnce(const LibraryUse& use, void (*bind)(SharedLibrary&, Calls&)) {
  static const auto calls = OpenLibrary(use, bind);
  return calls;
}

}  // namespace platform
