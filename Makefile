# Front door: `make run` and `make test` work on a fresh Debian 12 machine.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
CMAKE_FLAGS ?=
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
WEB_BUILD  ?= build-web
WEB_PORT   ?= 8000
# Debian's emscripten finds its JavaScript optimiser's parser (node-acorn) only here.
export NODE_PATH := /usr/share/nodejs

.PHONY: all deps build run test test-asan bench fuzz install uninstall screenshots web serve-web clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) \
	  -DMURVELLO_WEB_BUILD=$(abspath $(WEB_BUILD)) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./murvello

# The web page's test runs where emscripten can build the page.
test: build
	@if command -v emcc >/dev/null 2>&1; then $(MAKE) web; \
	else echo "make test: emscripten is not installed, so the web page is not built and its test is skipped"; fi
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-asan

# Benchmarks and whole-process figures (under Xvfb), as a table beside their targets.
bench: build
	scripts/measure-all $(BUILD)

# Each loader's fuzz target for FUZZ_SECONDS (default 60), seeded with the generated data.
fuzz: build
	fuzz/fuzz.sh $(FUZZ_BUILD) $(BUILD)/data $(FUZZ_SECONDS)

# Unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMURVELLO_SANITIZE=ON -DMURVELLO_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -L unit

# Installs into PREFIX (default /usr/local): build first as yourself, then
# `sudo make install` where PREFIX needs it.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# Removes what the last `make install` from $(BUILD) put in place.
uninstall:
	cmake -DMANIFEST=$(BUILD)/install_manifest.txt -P dist/uninstall.cmake

# The README's pictures, played headless from the generated data.
screenshots: build
	$(BUILD)/murvello-lab shot --out docs/screenshots

# The game as one web page: index.html, murvello.js, murvello.wasm and data/
# in $(WEB_BUILD). The desktop build makes the data and the glyph atlas.
web: build
	cmake --build $(BUILD) -j $(JOBS) -t murvello_web_data
	emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DMURVELLO_NATIVE_BUILD=$(abspath $(BUILD))
	cmake --build $(WEB_BUILD) -j $(JOBS)

# Serves the page on this machine only.
serve-web: web
	@echo "Murvello at http://localhost:$(WEB_PORT)/ (Ctrl+C ends)"
	cd $(WEB_BUILD) && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD)
