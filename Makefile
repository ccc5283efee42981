# SPDX-License-Identifier: GPL-3.0-or-later
# A thin layer over CMake: `make run` and `make test` are all a newcomer needs.
JOBS ?= $(shell nproc)
# CI treats compiler warnings as errors.
CMAKE_OPTIONS ?= $(if $(filter true,$(CI)),-DVC_WARNINGS_AS_ERRORS=ON)

.PHONY: all deps build run test test-asan test-tsan test-sanitizers package package-check clean

all: build

deps:
	scripts/install-deps

build: deps
	cmake --preset default $(CMAKE_OPTIONS)
	cmake --build --preset default -j $(JOBS)

run: build
	./build/default/src/gui/video-converter

test: build
	ctest --preset default

# CTEST_OPTIONS adds options to the sanitizer runs ("--repeat until-fail:5").
test-asan test-tsan: test-%: deps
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
