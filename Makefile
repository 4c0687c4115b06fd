# The two commands of the README (run, test) plus bench. Each one installs missing packages first.
#
# JOBS, the parallel compile and test jobs, is the smaller of the core count and the available memory
# at about 1.5 GiB a job (some compile units of the test build take over 1 GiB each), at least 1.
# `make test JOBS=4` (or JOBS in the environment) sets it.
ifeq ($(origin JOBS),undefined)
JOBS := $(shell awk -v cores="$$(nproc 2>/dev/null || echo 1)" \
    '/^MemAvailable:/ { jobs = int($$2 / 1572864) } \
     END { if (jobs == "" || jobs > cores) jobs = cores; if (jobs < 1) jobs = 1; print jobs }' /proc/meminfo 2>/dev/null || echo 1)
endif
DEBUG_DIR := build/debug
RELEASE_DIR := build/release
FRAMES ?= 600

# Quiet output: no make directory lines, no per-file compile lines; warnings and errors still show.
MAKEFLAGS += --no-print-directory
CONFIGURE := cmake -S . -DCMAKE_RULE_MESSAGES=OFF --log-level=WARNING

.PHONY: all deps run run-scripted run-taps test bench clean

all: test

deps:
	@./scripts/install-deps

# Configured again when this file changes, so that a tree made by an older Makefile takes its settings.
$(DEBUG_DIR)/CMakeCache.txt: Makefile | deps
	@$(CONFIGURE) -B $(DEBUG_DIR) -DCMAKE_BUILD_TYPE=Debug -DAIRPORT_TESTS=ON -DAIRPORT_SANITIZE=ON -DAIRPORT_WERROR=ON >/dev/null

$(RELEASE_DIR)/CMakeCache.txt: Makefile | deps
	@$(CONFIGURE) -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DAIRPORT_BENCH=ON >/dev/null

test: deps $(DEBUG_DIR)/CMakeCache.txt
	@cmake --build $(DEBUG_DIR) -j $(JOBS)
	@ctest --test-dir $(DEBUG_DIR) --output-on-failure -j $(JOBS)

# Two runs on a fresh data folder, on a device where consent applies (the mediation stand-in's script
# says so): the first goes through the consent panel to the first playable frame, the second comes
# back after AWAY seconds and collects the offline earnings.
AWAY ?= 3600
RUN_DEVICE := AIRPORT_MEDIATION_SCRIPT=platform/mediationsdkscript_consentapplies
run: deps $(RELEASE_DIR)/CMakeCache.txt
	@cmake --build $(RELEASE_DIR) --target game -j $(JOBS)
	@rm -rf build/run-data
	@$(RUN_DEVICE) ./$(RELEASE_DIR)/app/game --data build/run-data --fast --frames $(FRAMES) --consent accept
	@$(RUN_DEVICE) ./$(RELEASE_DIR)/app/game --data build/run-data --fast --frames $(FRAMES) --consent accept --away $(AWAY)

# 30 minutes of game time with the scripted player buying and upgrading each station's second lane.
SCRIPT ?= assets/scripts/second-lanes.script
run-scripted: deps $(RELEASE_DIR)/CMakeCache.txt
	@cmake --build $(RELEASE_DIR) --target game -j $(JOBS)
	@rm -rf build/run-scripted-data
	@./$(RELEASE_DIR)/app/game --data build/run-scripted-data --fast --frames 108000 --script $(SCRIPT) --consent accept

# 23 s of game time with the scripted player buying through taps on the menus' buttons.
run-taps: deps $(RELEASE_DIR)/CMakeCache.txt
	@cmake --build $(RELEASE_DIR) --target game -j $(JOBS)
	@rm -rf build/run-taps-data
	@./$(RELEASE_DIR)/app/game --data build/run-taps-data --fast --frames 1380 --script assets/scripts/menu-taps.script --consent accept

bench: deps $(RELEASE_DIR)/CMakeCache.txt
	@cmake --build $(RELEASE_DIR) --target benchmarks -j $(JOBS)
	@./$(RELEASE_DIR)/bench/benchmarks

clean:
	rm -rf build
