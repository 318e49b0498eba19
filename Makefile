# Thin driver over CMake. `make run` and `make test` are the two set-up commands;
# each first installs the Debian packages that it needs and that are missing
# (scripts/install-packages, the one list of them).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
# The pictures (tidepred graph, tidepred-print --pdf): AUTO draws them when
# cairo is there, ON insists on it, OFF builds without.
GRAPHICS ?= AUTO
# The Release build's folder: the program is $(BUILD_DIR)/tidepred.
BUILD_DIR ?= build
# make install, as GNU has it: PREFIX/bin, PREFIX/share, all under DESTDIR.
PREFIX ?= /usr/local
DESTDIR ?=

PACKAGES := scripts/install-packages
# With AUTO, the cairo that pkg-config sees (or none) counts among a folder's
# options: installing cairo later configures the folder again, with pictures.
CAIRO_SEEN = $(if $(filter AUTO,$(GRAPHICS)),cairo=$(shell pkg-config --modversion cairo 2>/dev/null || echo none))
RELEASE_OPTIONS := -DCMAKE_BUILD_TYPE=Release -DTIDE_BUILD_TESTS=OFF
TEST_OPTIONS := -DCMAKE_BUILD_TYPE=Debug -DTIDE_WERROR=ON -DTIDE_SANITIZE=ON -DTIDE_BUILD_TESTS=ON
BENCH_OPTIONS := -DCMAKE_BUILD_TYPE=Release -DTIDE_BUILD_TESTS=OFF -DTIDE_BUILD_BENCH=ON
FUZZ_OPTIONS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTIDE_SANITIZE=ON -DTIDE_BUILD_TESTS=OFF -DTIDE_FUZZ=ON

# $(call configure,FOLDER,OPTIONS) configures FOLDER when it has no generated
# build files, or when OPTIONS differ from those of its last configure. A
# configure that failed leaves a cache but no build files, so the next attempt
# configures again instead of building nothing. A folder keeps the generator
# its cache was made with.
define configure
	@options='-DTIDE_GRAPHICS=$(GRAPHICS) $(2)'; seen="$$options $(CAIRO_SEEN)"; \
	if [ -f $(1)/build.ninja ] || [ -f $(1)/Makefile ]; then \
	  [ "$$(cat $(1)/.make-options 2>/dev/null)" = "$$seen" ] && exit 0; \
	fi; \
	rm -f $(1)/.make-options; \
	generator=; [ -f $(1)/CMakeCache.txt ] || generator='-G$(GENERATOR)'; \
	echo cmake -S . -B $(1) $${generator:+"'$$generator'"} $$options; \
	cmake -S . -B $(1) $${generator:+"$$generator"} $$options && echo "$$seen" > $(1)/.make-options
endef

.PHONY: all build run test bench install package clean fuzz

all: build

build:
	@$(PACKAGES) run $(GRAPHICS)
	$(call configure,$(BUILD_DIR),$(RELEASE_OPTIONS))
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	cd stations && $(abspath $(BUILD_DIR))/tidepred

test:
	@$(PACKAGES) test $(GRAPHICS)
	$(call configure,build-test,$(TEST_OPTIONS))
	cmake --build build-test -j $(JOBS)
	cd build-test && TIDE_TEST_JOBS=$(JOBS) ctest --output-on-failure -j $(JOBS)

bench: build
	@$(PACKAGES) bench $(GRAPHICS)
	$(call configure,build-bench,$(BENCH_OPTIONS))
	cmake --build build-bench -j $(JOBS)
	@set -e; for b in build-bench/*_bench; do echo "== $$b"; $$b; done
	@set -e; for s in bench/*.sh; do [ -f "$$s" ] || continue; echo "== $$s"; bash "$$s" $(BUILD_DIR)/tidepred; done

FUZZ_SECONDS ?= 60

fuzz:
	$(call configure,build-fuzz,$(FUZZ_OPTIONS))
	cmake --build build-fuzz -j $(JOBS) --target tide_fuzzers
	sh fuzz/run_fuzzers.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

install: build
	DESTDIR='$(DESTDIR)' cmake --install $(BUILD_DIR) --prefix '$(PREFIX)'

# $(BUILD_DIR)/tidepred_VERSION_ARCH.deb (cmake/TidePackage.cmake).
package: build
	@$(PACKAGES) package $(GRAPHICS)
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf build build-test build-bench build-fuzz
