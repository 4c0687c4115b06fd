# The two commands of the README (run, test) plus bench. Each one installs missing packages first.
JOBS ?= $(shell nproc)
DEBUG_DIR := build/debug
RELEASE_DIR := build/release
FRAMES ?= 600

.PHONY: all deps run test bench clean

all: test

deps:
	@./scripts/install-deps

$(DEBUG_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(DEBUG_DIR) -DCMAKE_BUILD_TYPE=Debug -DAIRPORT_TESTS=ON -DAIRPORT_SANITIZE=ON -DAIRPORT_WERROR=ON

$(RELEASE_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DAIRPORT_BENCH=ON

test: deps $(DEBUG_DIR)/CMakeCache.txt
	cmake --build $(DEBUG_DIR) -j $(JOBS)
	ctest --test-dir $(DEBUG_DIR) --output-on-failure -j $(JOBS)

run: deps $(RELEASE_DIR)/CMakeCache.txt
	cmake --build $(RELEASE_DIR) --target game -j $(JOBS)
	./$(RELEASE_DIR)/app/game --data build/run-data --fast --frames $(FRAMES)

bench: deps $(RELEASE_DIR)/CMakeCache.txt
	cmake --build $(RELEASE_DIR) --target benchmarks -j $(JOBS)
	./$(RELEASE_DIR)/bench/benchmarks

clean:
	rm -rf build
