# Front door: `make run` and `make test` work on a fresh Debian 12 machine.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
CMAKE_FLAGS ?=
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
SOAK_SECONDS ?= 86400
SOAK_WINDOW_SECONDS ?= 1200
SOAK_WINE_SECONDS ?= 1200
SOAK_RUNS  ?= headless window wine
WEB_BUILD  ?= build-web
WEB_PORT   ?= 8000
WINDOWS_BUILD ?= build-windows
# Debian's emscripten finds its JavaScript optimiser's parser (node-acorn) only here.
export NODE_PATH := /usr/share/nodejs

.PHONY: all deps build configure run test format lint test-asan test-windows bench soak fuzz install uninstall screenshots web web-only serve-web windows windows-only release release-check clean

all: build

# Each target installs only what its purpose needs (scripts/install-deps):
# playing needs no test tool.
deps:
	@scripts/install-deps play

# Configured again whenever asked, so that tools installed since (GoogleTest,
# Google Benchmark) are found and their targets join the build.
configure:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) \
	  -DMURVELLO_WEB_BUILD=$(abspath $(WEB_BUILD)) $(CMAKE_FLAGS)

$(BUILD)/CMakeCache.txt:
	$(MAKE) configure

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./murvello

# The web page is built too, for its test in headless Chromium, and the
# Windows build for its tests under Wine; the Debian package is built,
# installed and purged again.
test:
	@scripts/install-deps play test web windows release fuzz
	scripts/format-sources --check
	$(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS)
	$(MAKE) web-only
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-windows
	$(MAKE) test-asan

# Every C++ file laid out as .clang-format says (make test checks it first).
format:
	@scripts/install-deps test
	scripts/format-sources --fix

# clang-tidy's checks of .clang-tidy over every C++ file the build compiles.
# Apart from make test: on two cores it takes longer than the whole test run.
# Clang has no quadmath.h (GCC's): the kernel cases are read without it.
lint:
	@scripts/install-deps play test lint
	$(MAKE) configure CMAKE_FLAGS="$(CMAKE_FLAGS) -DCMAKE_EXPORT_COMPILE_COMMANDS=ON"
	cmake --build $(BUILD) -j $(JOBS)
	run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet -extra-arg=-UMURVELLO_QUADMATH \
	  '$(abspath .)/(bench|fuzz|platform|present|shell|sim|tests|tools|web)/'

# The Windows build's tests under Wine; skipped, saying why, without MinGW-w64.
test-windows:
	@if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then \
	  echo "Windows tests skipped: MinGW-w64 is not installed (scripts/install-deps windows)"; \
	else \
	  $(MAKE) windows-only && cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS); \
	fi

# Benchmarks and whole-process figures (under Xvfb, the page in headless
# Chromium), as a table beside their targets and floors.
bench:
	@scripts/install-deps play bench web
	$(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS)
	$(MAKE) web-only
	scripts/measure-all $(BUILD) $(WEB_BUILD)/site

# Hours of play, chase after chase at x8, in the runs SOAK_RUNS names: headless
# for SOAK_SECONDS of game time (default 24 hours, as fast as it runs), in a
# window under Xvfb for SOAK_WINDOW_SECONDS, and the Windows build's under Wine
# in a window for SOAK_WINE_SECONDS (20 minutes each; the Wine run is skipped,
# saying why, without MinGW-w64). A benchmark; the figures go in
# docs/performance.md.
soak:
	@scripts/install-deps play bench
	$(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS) -t murvello_soak
	@if [ -n "$(filter wine,$(SOAK_RUNS))" ] && command -v x86_64-w64-mingw32-g++-posix >/dev/null; then \
	  $(MAKE) windows-only; fi
	SOAK_RUNS="$(SOAK_RUNS)" SOAK_SECONDS=$(SOAK_SECONDS) SOAK_WINDOW_SECONDS=$(SOAK_WINDOW_SECONDS) \
	  SOAK_WINE_SECONDS=$(SOAK_WINE_SECONDS) scripts/measure-soak $(BUILD) $(WINDOWS_BUILD)

# Each reader's fuzz target (pictures, sounds, sweep parts, key scripts, command
# lines) for FUZZ_SECONDS (default 60) in turn, seeded with the generated data
# and fuzz/seeds/.
fuzz:
	@scripts/install-deps play fuzz
	$(MAKE) build
	fuzz/fuzz.sh $(FUZZ_BUILD) $(BUILD)/data $(FUZZ_SECONDS)

# Unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan:
	@scripts/install-deps play test
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMURVELLO_SANITIZE=ON -DMURVELLO_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -L unit

# Installs into PREFIX (default /usr/local) what `make build` made: builds
# nothing and installs no package, so `sudo make install` runs no compiler
# and no apt as root.
install:
	@if [ ! -x $(BUILD)/murvello ] || [ ! -f $(BUILD)/cmake_install.cmake ]; then \
	  echo "make install: nothing built in $(BUILD)/ yet; run 'make build' first (as yourself)" >&2; exit 1; fi
	cmake --install $(BUILD) --prefix $(PREFIX)

# Removes what the installs from $(BUILD) put in PREFIX (default /usr/local).
uninstall:
	cmake -DBUILD=$(BUILD) -DPREFIX=$(PREFIX) -P dist/uninstall.cmake

# The README's pictures, played headless from the generated data.
screenshots: build
	$(BUILD)/murvello-lab shot --out docs/screenshots

# The game as one web page, alone in WEB_BUILD/site/ for any static host (the
# README lists its files), on the decoders scripts/build-web-deps makes from
# Debian's sources once (cached outside the clone). The desktop build makes
# the data and the glyph atlas.
web:
	@scripts/install-deps play web
	$(MAKE) build
	$(MAKE) web-only

web-only:
	cmake --build $(BUILD) -j $(JOBS) -t murvello_web_data
	deps=$$(JOBS=$(JOBS) scripts/build-web-deps | tail -n 1) && \
	emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DMURVELLO_WEB_DEPS=$$deps \
	  -DMURVELLO_NATIVE_BUILD=$(abspath $(BUILD))
	cmake --build $(WEB_BUILD) -j $(JOBS)

# The game for Windows: $(WINDOWS_BUILD)/Murvello-<version>-windows-x64.zip,
# cross-built with MinGW-w64 on the libraries scripts/build-windows-deps makes
# from Debian's sources once (cached outside the clone). The Linux build makes
# the data, the glyph atlas and the icon.
windows:
	@scripts/install-deps play windows
	$(MAKE) build
	$(MAKE) windows-only

windows-only:
	cmake --build $(BUILD) -j $(JOBS) -t murvello_windows_inputs
	deps=$$(JOBS=$(JOBS) scripts/build-windows-deps | tail -n 1) && \
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(abspath cmake/mingw-w64-x86_64.cmake) -DMURVELLO_WINDOWS_DEPS=$$deps \
	  -DMURVELLO_NATIVE_BUILD=$(abspath $(BUILD)) $(CMAKE_FLAGS)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# Serves the page on this machine only.
serve-web: web
	@echo "Murvello at http://localhost:$(WEB_PORT)/ (Ctrl+C ends)"
	cd $(WEB_BUILD)/site && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

# Every artefact of a release, from the commit checked out, in build-release/:
# the source, the Debian package, the Windows zip, the page's zip, SHA256SUMS.
# A work tree with changes is refused.
release:
	@scripts/make-release

# Two releases from two clones in temporary folders: the same bytes, or the
# first file that differs.
release-check:
	@scripts/check-release

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD) $(WINDOWS_BUILD) build-release
