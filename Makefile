# Set-up commands for a fresh Debian 12 machine (run as root, or as a user with sudo):
#   make run    install what is missing, build, start Tarabead
#   make test   install what is missing, build, run every test through CTest
# Packages are checked with dpkg-query first, so a second run is quick and needs no network.

PACKAGES := cmake ninja-build g++ make pkg-config libgtest-dev libbenchmark-dev clang \
            libclang-rt-14-dev clang-format python3 qt6-base-dev qt6-base-dev-tools libgl-dev \
            libfontconfig-dev fonts-dejavu-core poppler-utils dpkg-dev desktop-file-utils \
            appstream lintian scdoc shared-mime-info xdg-utils libgeonames-dev libgeonames0 \
            libgeonames-common tzdata xvfb openbox dbus at-spi2-core python3-pyatspi libxcb1-dev

BUILD      ?= build
PKG_BUILD  ?= build-package
SAN_BUILD  ?= build-sanitize
JOBS       ?= $(shell nproc)
# New build folders use Ninja: it compiles a library's sources while the libraries below it are
# still being archived, where Make builds one library after another. A folder made earlier keeps
# the generator it was made with.
export CMAKE_GENERATOR ?= Ninja
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build run test test-sanitize bench package fuzz format-check golden clean

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

# CMAKE_ARGS adds settings of the caller's, such as -DCMAKE_COMPILE_WARNING_AS_ERROR=ON in CI.
CMAKE_ARGS ?=
configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tarabead

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every test once more under AddressSanitizer and UndefinedBehaviorSanitizer: the core, the
# companion and the windows (offscreen).
test-sanitize: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTARABEAD_SANITIZE=ON -DTARABEAD_CORE_ONLY=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target tarabead_bench tarabead_report_bench tarabead_places_bench
	./$(BUILD)/bench/tarabead_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	./$(BUILD)/bench/tarabead_report_bench
	./$(BUILD)/bench/tarabead_places_bench

# A Debian package of the program, built in its own folder with Debian's hardening flags
# (dpkg-buildflags, all hardening features) on top of the Release optimisation, then checked by
# lintian, by unpacking it and by running the installed companion. Only what the package installs
# is built (the tests run in the other builds).
PKG_TARGETS = tarabead tarabead-cli tarabead_man_pages tarabead_debian_changelog
package: deps
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	cmake -S . -B $(PKG_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  -DCMAKE_SHARED_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
	cmake --build $(PKG_BUILD) -j $(JOBS) --target $(PKG_TARGETS)
	cd $(PKG_BUILD) && rm -f tarabead_*.deb && cpack -G DEB
	packaging/check-package.sh $$(ls $(PKG_BUILD)/tarabead_*.deb)

# The reading-file reader and the companion's batch parser under libFuzzer with clang,
# FUZZ_TIME seconds each (60 by default). A finding stops with the crashing input saved.
FUZZ_TIME ?= 60
FUZZ_BUILD ?= build-fuzz
fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTARABEAD_CORE_ONLY=ON -DTARABEAD_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target reading_fuzz batch_fuzz
	mkdir -p $(FUZZ_BUILD)/corpus/batch
	$(FUZZ_BUILD)/result/core/reading_fuzz -max_total_time=$(FUZZ_TIME)
	$(FUZZ_BUILD)/cli/batch_fuzz -max_total_time=$(FUZZ_TIME) -max_len=4096 \
	  $(FUZZ_BUILD)/corpus/batch cli/fuzz-corpus

# Fails when a C++ source is not formatted by the tree's .clang-format.
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# Writes the golden report files anew after a deliberate change to the report texts or layout;
# review the diff of reports/testdata/ before committing it.
GOLDEN_NAMES := Revati Krittika
golden: build
	for name in $(GOLDEN_NAMES); do \
	  ./$(BUILD)/cli/tarabead-cli report $$name > reports/testdata/$$name.txt || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(PKG_BUILD) $(FUZZ_BUILD)
