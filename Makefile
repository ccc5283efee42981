# SPDX-License-Identifier: GPL-3.0-or-later
# A thin layer over CMake: `make run` and `make test` are all a newcomer needs.
JOBS ?= $(shell nproc)
# CI treats compiler warnings as errors.
CMAKE_OPTIONS ?= $(if $(filter true,$(CI)),-DVC_WARNINGS_AS_ERRORS=ON)

.PHONY: all deps configure build run bench test test-clang test-asan test-tsan test-sanitizers package package-check clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake --preset default $(CMAKE_OPTIONS)

build: configure
	cmake --build --preset default -j $(JOBS)

# Only what the window needs: no test, benchmark or manual page.
run: configure
	cmake --build --preset default -j $(JOBS) --target video-converter
	./build/default/src/gui/video-converter

# The helper programs of the benchmarks under bench/.
bench: deps
	cmake --preset default $(CMAKE_OPTIONS) -DVC_BUILD_BENCH=ON
	cmake --build --preset default -j $(JOBS)

test: build
	ctest --preset default

# The same tests built by the second compiler; the sanitizer build below uses it too.
test-clang test-asan: CLANG_DEPS = --clang

# CTEST_OPTIONS adds options to the sanitizer runs ("--repeat until-fail:5").
test-clang test-asan test-tsan: test-%:
	scripts/install-deps $(CLANG_DEPS)
	cmake --preset $* $(CMAKE_OPTIONS)
	cmake --build --preset $* -j $(JOBS)
	ctest --preset $* $(CTEST_OPTIONS)

test-sanitizers: test-asan test-tsan

# A Debian package of both programs, the desktop entry and the icon, in build/default/.
package: build
	cd build/default && cpack

# Installs that package on this machine, checks it, starts the installed window, removes it again.
package-check: package
	scripts/check-package

clean:
	rm -rf build
