# One-command entry points; every target that builds or runs something first installs whatever
# Debian packages it lacks. `make help` lists them.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
export XDG_RUNTIME_DIR ?= $(CURDIR)/build-runtime
TEST_ENV = QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(XDG_RUNTIME_DIR) LC_ALL=C.UTF-8 \
           ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
           UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
           LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: web test-web deps run test test-plain test-sanitized format format-check package pictures bench pace \
        pace-instructions soak soak-sanitized fuzz windows test-windows arm64 test-arm64 \
        test-install clean help

deps:
	@bash scripts/install-deps

build/CMakeCache.txt: | deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

run: deps build/CMakeCache.txt
	cmake --build build -j $(JOBS) --target caloriva
	./build/ui/caloriva

test: format-check test-plain test-sanitized

test-plain: deps build/CMakeCache.txt
	@mkdir -p -m 700 $(XDG_RUNTIME_DIR)
	cmake --build build -j $(JOBS)
	cd build && $(TEST_ENV) ctest --output-on-failure -j $(JOBS)

test-sanitized: deps
	@mkdir -p -m 700 $(XDG_RUNTIME_DIR)
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCALORIVA_SANITIZE=ON -DCALORIVA_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && $(TEST_ENV) ctest --output-on-failure -j $(JOBS)

FIND_SOURCES = find numbers engine fonts charting ui assets tests bench fuzz \( -name '*.cpp' -o -name '*.h' \)

format: deps
	$(FIND_SOURCES) | xargs clang-format -i

# The layout of every source, then the naming rule (.clang-tidy) over the sources the build
# compiles, read through its compile commands; clang-tidy's counts of what it left out of its
# report are kept in build/clang-tidy.log, and shown only when it fails.
format-check: deps build/CMakeCache.txt
	$(FIND_SOURCES) | xargs clang-format --dry-run -Werror
	@# browser_*.cpp are built for the browser alone: the Linux build has no compile command for them.
	find numbers engine fonts charting ui assets tests bench -name '*.cpp' ! -name 'browser_*' | \
	    xargs -P $(JOBS) -n 4 clang-tidy -p build --quiet --extra-arg=-w 2>build/clang-tidy.log || \
	    { cat build/clang-tidy.log; exit 1; }

# Install it with sudo apt install ./build/caloriva_*.deb
package: deps build/CMakeCache.txt
	cmake --build build -j $(JOBS) --target caloriva
	cd build && cpack

pictures: deps build/CMakeCache.txt
	cmake --build build -j $(JOBS) --target caloriva_draw_pictures
	./build/assets/caloriva_draw_pictures assets/

bench: deps build/CMakeCache.txt
	cmake --build build -j $(JOBS) --target caloriva_bench
	./build/bench/caloriva_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# The real program in its event loop at the 10 ms pace, five runs: launch time, steps per second,
# processor time per step once running (after 100 steps, over 1000) and peak memory, each as the
# median of the runs.
pace: deps build/CMakeCache.txt
	cmake --build build -j $(JOBS) --target caloriva_pace
	bench/pace.sh build/bench/caloriva_pace

# The same paced run under callgrind: the instructions a step costs, the same however busy the
# machine is (a few minutes). Fails above the budget, which CI holds the program to.
PACE_INSTRUCTION_BUDGET = 800000
pace-instructions: deps build/CMakeCache.txt
	@bash scripts/install-deps --instructions
	cmake --build build -j $(JOBS) --target caloriva_pace
	bench/pace_instructions.sh --budget $(PACE_INSTRUCTION_BUDGET) build/bench/caloriva_pace

# A whole lesson: 100 000 steps at the 10 ms pace with the graphs on (about 17 minutes); the same
# under AddressSanitizer and LeakSanitizer fails on any leak or fault.
soak: deps build/CMakeCache.txt
	cmake --build build -j $(JOBS) --target caloriva_pace
	bench/soak.sh build/bench/caloriva_pace

soak-sanitized: deps
	cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALORIVA_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build build-soak -j $(JOBS) --target caloriva_pace
	bench/soak.sh build-soak/bench/caloriva_pace

# libFuzzer under clang, in build-fuzz/: the same build description configured for the engine and
# its fuzzer alone (CALORIVA_FUZZ).
FUZZ_SECONDS ?= 60
fuzz:
	@bash scripts/install-deps --fuzz
	cmake -S . -B build-fuzz -DCALORIVA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build build-fuzz -j $(JOBS) --target fuzz_text_to_real
	@mkdir -p build-fuzz/corpus
	./build-fuzz/fuzz/fuzz_text_to_real -max_total_time=$(FUZZ_SECONDS) -max_len=200000 \
	    build-fuzz/corpus fuzz/seeds

# One fact of the builds for other platforms (scripts/build-facts), asked for only when a recipe
# needs it.
fact = $(shell bash scripts/build-facts $(1))

# The Windows program, cross-built with MinGW-w64 against Qt built once for Windows
# (scripts/build-qt windows, about 45 minutes, which this target does not start): build-windows/
# then holds Caloriva-<version>-win64.zip, the portable folder, and Caloriva-<version>-setup.exe.
WINE_PREFIX = $(CURDIR)/build-windows/wineprefix
WINE_ENV = WINEPREFIX=$(WINE_PREFIX) WINEDEBUG=$(call fact,CALORIVA_WINEDEBUG) \
           WINEDLLOVERRIDES="$(call fact,CALORIVA_WINEDLLOVERRIDES)"
WINDOWS_CONFIGURE = cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/windows-toolchain.cmake $(CMAKE_FLAGS)
windows:
	@bash scripts/install-deps --windows
	@qt=$$(bash scripts/qt-ready windows) && $(WINDOWS_CONFIGURE) -DCALORIVA_WINDOWS_QT=$$qt
	cmake --build build-windows -j $(JOBS) --target windows_packages

# In a fresh Wine prefix, then the installer's silent install and uninstall in another.
test-windows: windows
	cmake --build build-windows -j $(JOBS)
	rm -rf $(WINE_PREFIX)
	$(WINE_ENV) wineboot -i
	@# One Wine server and its services for the whole suite, once the set-up's own have gone: tests
	@# started together would race to start their own, and services a test started would hold its
	@# output open after it ends.
	$(WINE_ENV) wineserver -w
	$(WINE_ENV) wineserver -p
	$(WINE_ENV) wineboot >/dev/null 2>&1
	cd build-windows && $(TEST_ENV) WINEPREFIX=$(WINE_PREFIX) ctest --output-on-failure -j $(JOBS); \
	    status=$$?; $(WINE_ENV) wineserver -k; exit $$status
	bash tests/test_installer.sh build-windows/Caloriva-*-setup.exe

# The program as a web page, cross-built with Debian 13's emscripten against Qt 6.8 built once for
# the browser, both in the page's Debian 13 root (scripts/install-deps --web, then scripts/build-qt
# web), where scripts/web-run runs the build: build-web/ then holds Caloriva-<version>-web/, a
# folder of static files, and its zip.
WEB_CONFIGURE = bash scripts/web-run cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE=$$(bash scripts/build-facts CALORIVA_EMSCRIPTEN_TOOLCHAIN) $(CMAKE_FLAGS)
web:
	@bash scripts/install-deps --web
	@# CMake keeps the toolchain a build folder was first made with: one made against another Qt
	@# for the browser (other options or changes) starts afresh.
	@qt=$$(bash scripts/qt-ready web) && \
	    { grep -qs "$$qt/lib/cmake/Qt6/qt.toolchain.cmake" build-web/CMakeFiles/*/CMakeSystem.cmake || \
	      rm -rf build-web; } && \
	    $(WEB_CONFIGURE) -DCMAKE_TOOLCHAIN_FILE=$$qt/lib/cmake/Qt6/qt.toolchain.cmake
	bash scripts/web-run cmake --build build-web -j $(JOBS) --target web_packages

# The browser's build of the suite, built in the page's root and run on this machine: under node,
# the tests that need no window; then the page itself, playing a lesson in headless Chromium and in
# Firefox and WebKit on a virtual X server, read by a screen reader, used at random, and kept by
# the browser for offline use.
test-web: web
	bash scripts/web-run cmake --build build-web -j $(JOBS)
	cd build-web && ctest --output-on-failure -j $(JOBS)

# The program for 64-bit ARM (a Raspberry Pi, an ARM Chromebook), cross-built against Debian's own
# arm64 Qt: build-arm64/ then holds caloriva_<version>_arm64.deb. scripts/install-deps --arm64
# installs what it needs; this target does not run it, since it adds an architecture to dpkg.
ARM64_CONFIGURE = cmake -S . -B build-arm64 -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/arm64-toolchain.cmake $(CMAKE_FLAGS)
arm64:
	@bash scripts/qt-ready arm64 >/dev/null
	$(ARM64_CONFIGURE)
	cmake --build build-arm64 -j $(JOBS) --target caloriva caloriva_changelog caloriva_manual
	cd build-arm64 && cpack

# The whole suite, built for arm64 and run under qemu with the same expected values.
test-arm64: arm64
	@mkdir -p -m 700 $(XDG_RUNTIME_DIR)
	cmake --build build-arm64 -j $(JOBS)
	cd build-arm64 && $(TEST_ENV) ctest --output-on-failure -j $(JOBS)

# Each package installed, run and removed in fresh Debian roots, as a classroom machine would:
# the arm64 one in Debian 13 and 12 (under qemu), the amd64 one in Debian 13; the real arm64
# program on an X server plays a lesson there. The roots are made once, into the cache.
test-install: package arm64
	@bash scripts/install-deps --roots
	bash tests/test_install.sh build/caloriva_*_amd64.deb build-arm64/caloriva_*_arm64.deb

# Every build folder a target makes is named build or build-*, as .gitignore expects.
clean:
	rm -rf build build-*/

# The table of targets in docs/hacking.md is the one source of this list (tests/test_targets.sh
# holds the table to the Makefile's targets).
help:
	@awk -F ' [|] ' '/^[|] `make / { name = $$1; sub(/^[|] `make /, "", name); sub(/`$$/, "", name); \
	    text = $$2; sub(/ [|]$$/, "", text); gsub(/`|[*][*]/, "", text); \
	    printf "  make %-18s %s\n", name, text }' docs/hacking.md
	@echo "Settings: JOBS (parallel jobs, all processors by default), CMAKE_FLAGS (added to every"
	@echo "configure), FUZZ_SECONDS; CALORIVA_CACHE moves the cache of the cross-builds."
