# Front door. `make help` lists the targets.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
export XDG_RUNTIME_DIR ?= /tmp/gurnbox-runtime
export QT_QPA_PLATFORM ?= offscreen

.PHONY: help setup build programs test sanitize demo bench app install package clean

help:
	@echo "make setup  - install the Debian packages Gurnbox needs (only what is missing)"
	@echo "make build  - configure and build into $(BUILD)/ (build/bin/gurnbox, build/bin/gurnbox-app)"
	@echo "make programs - setup + build gurnbox and gurnbox-app only (what demo and app run)"
	@echo "make test   - setup + build everything with the tests + run every test (ctest)"
	@echo "make sanitize - setup + build $(BUILD)-sanitize/ with ASan+UBSan + run every test there (slow; not part of make test)"
	@echo "make demo   - setup + build the two programs only + write effect previews, a contact sheet and one styled face into out/"
	@echo "make bench  - setup (with benchmark peers) + build + run the benchmarks"
	@echo "make app    - setup + build the two programs only + start the phone-style app window"
	@echo "make install PREFIX=P - setup + build + install into P (default /usr/local)"
	@echo "make package - setup + build + the Debian package $(BUILD)/gurnbox_<version>_amd64.deb"
	@echo "make clean  - remove $(BUILD)/ and out/"

setup:
	@bash tools/setup.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# What the demo and the app window run: the two programs and their
# libraries, none of the tests.
programs: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target gurnbox gurnbox-app

test: build
	@mkdir -p $(XDG_RUNTIME_DIR) && chmod 700 $(XDG_RUNTIME_DIR)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite under AddressSanitizer and UBSan, in a build folder of its
# own. Leak reports are off: the GL driver and Qt keep process-long
# allocations that are no fault of ours.
sanitize: setup
	cmake -S . -B $(BUILD)-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGURNBOX_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	@mkdir -p $(XDG_RUNTIME_DIR) && chmod 700 $(XDG_RUNTIME_DIR)
	cd $(BUILD)-sanitize && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

demo: programs
	@bash tools/demo.sh $(BUILD)

bench:
	@bash tools/setup.sh --bench
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGURNBOX_BUILD_BENCH=ON -DGURNBOX_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-bench -j $(JOBS)
	@bash tools/bench.sh $(BUILD)-bench

app: programs
	@mkdir -p $(XDG_RUNTIME_DIR) && chmod 700 $(XDG_RUNTIME_DIR)
	env -u QT_QPA_PLATFORM $(BUILD)/bin/gurnbox-app

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-sanitize out
