# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT

# Wraps the two scripts at the root, which need no make: `make run` is ./run.sh (builds and
# starts the program in data/), `make check` is ./check.sh (sanitizer build, every test).
BUILD ?= build
CHECK_BUILD ?= build-check
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
export BUILD CHECK_BUILD JOBS

.PHONY: setup build run check install clean

setup:
	@./scripts/setup.sh run

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DVERSEWELL_TESTS=OFF -DVERSEWELL_BENCH=OFF >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target versewell

# `make run PAGES=british` starts it on another page set of data/page-sets.txt, here the British.
run:
	@./run.sh $(PAGES)

check:
	@./check.sh

clean:
	rm -rf $(BUILD) $(CHECK_BUILD)

# `make bench`: the page, page switch and start-up benchmarks in a Release build; read the ratios
# at the end of each.
BENCH_BUILD ?= build-bench
STARTUP_RUNS ?= 20
# An earlier build of the program to time in the same start-up run, for a before-and-after table.
STARTUP_EARLIER ?=
.PHONY: bench
bench:
	@./scripts/setup.sh check
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DVERSEWELL_TESTS=OFF -DVERSEWELL_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) \
	  --target page_bench find_bench window_bench bare_window startup_probe versewell
	$(BENCH_BUILD)/bench/page_bench $(BENCH_ARGS)
	$(BENCH_BUILD)/bench/find_bench
	$(BENCH_BUILD)/bench/window_bench
	bench/startup_bench.sh $(BENCH_BUILD)/app/versewell $(BENCH_BUILD)/bench/bare_window \
	  $(BENCH_BUILD)/bench/startup_probe data $(STARTUP_RUNS) $(STARTUP_EARLIER)

# `make install`: lays the program out under PREFIX, inside DESTDIR when it is set.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# `make package`: the Debian package (packaging/build-deb.sh), in build-pkg/.
.PHONY: package
package:
	@./packaging/build-deb.sh build-pkg
