# Thin driver over CMake. `make run` and `make test` are the two set-up commands.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")

.PHONY: all build run test bench install clean fuzz

all: build

build/CMakeCache.txt:
	cmake -S . -B build -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Release -DTIDE_BUILD_TESTS=OFF

build: build/CMakeCache.txt
	cmake --build build -j $(JOBS)

run: build
	cd stations && ../build/tidepred

build-test/CMakeCache.txt:
	cmake -S . -B build-test -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Debug \
	  -DTIDE_WERROR=ON -DTIDE_SANITIZE=ON -DTIDE_BUILD_TESTS=ON

test: build-test/CMakeCache.txt
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

build-bench/CMakeCache.txt:
	cmake -S . -B build-bench -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Release \
	  -DTIDE_BUILD_TESTS=OFF -DTIDE_BUILD_BENCH=ON

bench: build-bench/CMakeCache.txt build
	cmake --build build-bench -j $(JOBS)
	@set -e; for b in build-bench/*_bench; do echo "== $$b"; $$b; done
	@set -e; for s in bench/*.sh; do [ -f "$$s" ] || continue; echo "== $$s"; bash "$$s" build/tidepred; done

FUZZ_SECONDS ?= 60

build-fuzz/CMakeCache.txt:
	cmake -S . -B build-fuzz -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DTIDE_SANITIZE=ON -DTIDE_BUILD_TESTS=OFF -DTIDE_FUZZ=ON

fuzz: build-fuzz/CMakeCache.txt
	cmake --build build-fuzz -j $(JOBS) --target tide_fuzzers
	sh fuzz/run_fuzzers.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

install: build
	cmake --install build

clean:
	rm -rf build build-test build-bench build-fuzz
