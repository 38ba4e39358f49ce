# One-command entry points; every target first installs whatever Debian packages are missing.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
export XDG_RUNTIME_DIR ?= $(CURDIR)/build-runtime
TEST_ENV = QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(XDG_RUNTIME_DIR) LC_ALL=C.UTF-8 \
           ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
           UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
           LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: deps run package windows test-windows test format-check test-plain test-sanitized bench pace pace-instructions soak soak-sanitized fuzz pictures format clean

deps:
	@bash scripts/install-deps

build/CMakeCache.txt: | deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

run: deps build/CMakeCache.txt
	cmake --build build -j $(JOBS) --target caloriva
	./build/ui/caloriva

# The Debian package, in build/: install it with sudo apt install ./build/caloriva_*.deb
package: deps build/CMakeCache.txt
	cmake --build build -j $(JOBS) --target caloriva
	cd build && cpack

test: format-check test-plain test-sanitized

# One fact of the builds for other platforms (scripts/build-facts), asked for only when a recipe
# needs it.
fact = $(shell bash scripts/build-facts $(1))

# The Windows program, cross-built with MinGW-w64 against Qt built once for Windows
# (scripts/install-deps --windows, then scripts/build-windows-qt): build-windows/ then holds
# Caloriva-<version>-win64.zip, the portable folder, and Caloriva-<version>-setup.exe.
WINE_PREFIX = $(CURDIR)/build-windows/wineprefix
WINE_ENV = WINEPREFIX=$(WINE_PREFIX) WINEDEBUG=$(call fact,CALORIVA_WINEDEBUG) \
           WINEDLLOVERRIDES="$(call fact,CALORIVA_WINEDLLOVERRIDES)"
WINDOWS_CONFIGURE = cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/windows-toolchain.cmake $(CMAKE_FLAGS)
windows:
	@qt=$$(bash scripts/windows-ready) && $(WINDOWS_CONFIGURE) -DCALORIVA_WINDOWS_QT=$$qt
	cmake --build build-windows -j $(JOBS) --target windows_packages

# The suite of the Windows build under Wine, headless, in a fresh Wine prefix, then the installer's
# silent install and uninstall in another.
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

FIND_SOURCES = find engine charting ui assets tests bench fuzz \( -name '*.cpp' -o -name '*.h' \)

# The layout of every source, then the naming rule (.clang-tidy) over the sources the build
# compiles, read through its compile commands; clang-tidy's counts of what it left out of its
# report are kept in build/clang-tidy.log, and shown only when it fails.
format-check: deps build/CMakeCache.txt
	$(FIND_SOURCES) | xargs clang-format --dry-run -Werror
	find engine charting ui assets tests bench -name '*.cpp' | \
	    xargs -P $(JOBS) -n 4 clang-tidy -p build --quiet --extra-arg=-w 2>build/clang-tidy.log || \
	    { cat build/clang-tidy.log; exit 1; }

test-plain: deps build/CMakeCache.txt
	@mkdir -p -m 700 $(XDG_RUNTIME_DIR)
	cmake --build build -j $(JOBS)
	cd build && $(TEST_ENV) ctest --output-on-failure -j $(JOBS)

test-sanitized: deps
	@mkdir -p -m 700 $(XDG_RUNTIME_DIR)
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCALORIVA_SANITIZE=ON -DCALORIVA_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && $(TEST_ENV) ctest --output-on-failure -j $(JOBS)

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
# machine is (a few minutes).
pace-instructions: deps build/CMakeCache.txt
	@bash scripts/install-deps --instructions
	cmake --build build -j $(JOBS) --target caloriva_pace
	bench/pace_instructions.sh build/bench/caloriva_pace

# A whole lesson: 100 000 steps at the 10 ms pace with the graphs on (about 17 minutes), then the
# same under AddressSanitizer and LeakSanitizer, which fails on any leak or fault.
soak: deps build/CMakeCache.txt
	cmake --build build -j $(JOBS) --target caloriva_pace
	bench/soak.sh build/bench/caloriva_pace

soak-sanitized: deps
	cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALORIVA_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build build-soak -j $(JOBS) --target caloriva_pace
	bench/soak.sh build-soak/bench/caloriva_pace

# Fuzzes the number reader for FUZZ_SECONDS (default 60) with libFuzzer under clang.
FUZZ_SECONDS ?= 60
fuzz:
	@bash scripts/install-deps --fuzz
	cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j $(JOBS)
	@mkdir -p build-fuzz/corpus
	./build-fuzz/fuzz_text_to_real -max_total_time=$(FUZZ_SECONDS) -max_len=200000 \
	    build-fuzz/corpus fuzz/seeds

format:
	$(FIND_SOURCES) | xargs clang-format -i

# Redraws the seven pictures from assets/draw_pictures.cpp into assets/.
pictures: deps build/CMakeCache.txt
	cmake --build build -j $(JOBS) --target caloriva_draw_pictures
	./build/assets/caloriva_draw_pictures assets/

clean:
	rm -rf build build-asan build-fuzz build-runtime build-windows
