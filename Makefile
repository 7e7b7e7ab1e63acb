# Two commands do everything: `make play` and `make check`.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
CMAKE_COMMON = -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: play check check-german soak build build-check bench fuzz deps format clean install package windows windows-check

deps:
	@bash scripts/install-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_COMMON) >/dev/null
	cmake --build build -j $(JOBS) --target zelvo

play: build
	./build/zelvo

# The tests are forced on, whatever an earlier configure left in the cache, and
# the configure step is shown: it says when the real-program tests are skipped.
# A run that finds no test at all fails.
build-check: deps
	cmake -S . -B build-check -DCMAKE_BUILD_TYPE=Debug -DZELVO_SANITIZE=ON -DZELVO_TESTS=ON $(CMAKE_COMMON)
	cmake --build build-check -j $(JOBS)

check: build-check
	cd build-check && ctest --output-on-failure --no-tests=error -j $(JOBS) -LE long

# The same tests, already built, on a system whose language is German: the
# program speaks German unless a test that reads English words sets English.
check-german: build-check
	cd build-check && env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 \
	  ctest --output-on-failure --no-tests=error -j $(JOBS) -LE long

# The long runs under the sanitizers: 100 000 moves of play with the memory
# table, and ten minutes of random input at the real program. Then the same
# 100 000 moves in a plain optimised build, whose table is the program's own
# memory: under the sanitizers it also holds their growing bookkeeping.
soak: build-check
	cd build-check && ctest -V --no-tests=error -L long
	cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVO_TESTS=ON $(CMAKE_COMMON) >/dev/null
	cmake --build build-soak -j $(JOBS) --target test_soak
	cd build-soak && ctest -V --no-tests=error -R '^soak_full$$'

# Each fuzzer for ten minutes from a random seed; the working corpora grow in
# build-fuzz/corpus from run to run, and what is found joins the committed
# corpora under fuzz/ (faults in their found/ folders), which make check replays.
fuzz: deps
	JOBS=$(JOBS) FUZZ_SECONDS=$${FUZZ_SECONDS:-600} FUZZ_CORPUS=$(CURDIR)/build-fuzz/corpus bash fuzz/run

# Installs under PREFIX, below DESTDIR when it is given (a staging folder).
install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

# The Debian package, from an optimised build of the program alone.
package: deps
	cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DZELVO_TESTS=OFF $(CMAKE_COMMON) >/dev/null
	cmake --build build-package -j $(JOBS)
	cd build-package && cpack
	@ls build-package/*.deb

# zelvo.exe for 64-bit Windows, its ready folder and its installer, in
# build-windows (scripts/windows/build says what it needs beside the clone).
windows: deps
	JOBS=$(JOBS) bash scripts/windows/build zelvo_installer

# The rules' and store's tests for Windows and the real program, run under Wine.
windows-check: deps
	JOBS=$(JOBS) bash scripts/windows/build zelvo_installer zelvo_windows_tests
	bash tests/windows/run build-windows

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DZELVO_BENCH=ON $(CMAKE_COMMON) >/dev/null
	cmake --build build-bench -j $(JOBS) --target zelvo_bench
	./build-bench/bench/zelvo_bench
	bash bench/startup.sh build-bench

format:
	find src tests bench fuzz resources -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-check build-bench build-fuzz build-package build-soak build-windows
