# The two commands of the contract: `make play` and `make test`.
JOBS ?= $(shell nproc)
# A scenario, an end-to-end journey or the installed package's test runs the whole game,
# five threads of it busy, so at most half the cores (and no more than JOBS) run them at
# once; the unit tests run JOBS wide before them.
SCENARIO_JOBS ?= $(shell n=$$(( $$(nproc) / 2 )); [ $$n -gt $(JOBS) ] && n=$(JOBS); \
	[ $$n -lt 1 ] && n=1; echo $$n)
WHOLE_GAME := 'scenario|e2e|package'
RELEASE := build/release
TEST := build/test
TSAN := build/tsan
PREFIX ?= /usr/local
FUZZ := build/fuzz
FUZZ_SECONDS ?= 60

.PHONY: play test bench tsan replays fuzz closes contact-sheet install deb deps deps-play deps-deb deps-test deps-bench deps-fuzz release clean

# Everything any target here needs.
deps:
	@bash scripts/install-deps.sh

deps-play:
	@bash scripts/install-deps.sh play

deps-deb:
	@bash scripts/install-deps.sh deb

deps-test:
	@bash scripts/install-deps.sh test

deps-bench:
	@bash scripts/install-deps.sh bench

deps-fuzz:
	@bash scripts/install-deps.sh fuzz

# The game alone (with its pictures and sounds, its icons and its manual page); the tests
# build under `make test`.
release: deps-play
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE) -j $(JOBS) --target tarsolan desktop-icons man-page

play: release
	$(RELEASE)/tarsolan

# The game, its data, desktop entry, icons, metainfo and manual page under $(PREFIX)
# (stripped).
install: release
	cmake --install $(RELEASE) --prefix $(PREFIX)

# The Debian package: $(RELEASE)/tarsolan_<version>_<arch>.deb.
deb: deps-deb release
	cmake --build $(RELEASE) -j $(JOBS) --target deb

# The package's test makes the package in the release build, built here beside the test
# build.
test: deps-test release
	cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=Debug -DTARSOLAN_SANITIZE=address -DTARSOLAN_WERROR=ON \
		-DTARSOLAN_PACKAGE_BUILD_DIR=$(abspath $(RELEASE))
	cmake --build $(TEST) -j $(JOBS)
	cd $(TEST) || exit 1; status=0; \
	ctest --output-on-failure -j $(JOBS) -LE $(WHOLE_GAME) || status=1; \
	ctest --output-on-failure -j $(SCENARIO_JOBS) -L $(WHOLE_GAME) || status=1; \
	exit $$status

tsan: deps-test
	cmake -S . -B $(TSAN) -DCMAKE_BUILD_TYPE=Debug -DTARSOLAN_SANITIZE=thread -DTARSOLAN_WERROR=ON
	cmake --build $(TSAN) -j $(JOBS)
	cd $(TSAN) && ctest --output-on-failure -j $(SCENARIO_JOBS) -L 'scenario|replay'

# The regression suite's recorded games (tests/replays/) flown by their pilots and recorded
# again: a deliberate act, whose commit says why an outcome changed. A file whose pilot no
# longer sees what it claims to cover is not written, and the target fails.
replays: release
	cmake --build $(RELEASE) -j $(JOBS) --target replay_pilots
	$(RELEASE)/tools/replay_pilots/replay_pilots tests/replays

# The window closed at the full hundred random moments (make test closes it at three),
# CLOSE_WORKERS journeys side by side.
CLOSE_WORKERS ?= 4
closes: deps-test
	cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=Debug -DTARSOLAN_SANITIZE=address -DTARSOLAN_WERROR=ON
	cmake --build $(TEST) -j $(JOBS) --target tarsolan
	cd $(TEST) && TARSOLAN_E2E_CLOSES=100 TARSOLAN_E2E_WORKERS=$(CLOSE_WORKERS) ctest --output-on-failure -R '^e2e_close_journeys$$'

# Every fuzz target for FUZZ_SECONDS, side by side (clang's libFuzzer, ASan and UBSan).
fuzz: deps-fuzz
	cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
		-DCMAKE_CXX_COMPILER=clang++ -DTARSOLAN_SANITIZE=address -DTARSOLAN_FUZZ=ON \
		-DTARSOLAN_BUILD_SOUNDS=OFF
	cmake --build $(FUZZ) -j $(JOBS) --target fuzzers
	bash scripts/run-fuzzers.sh $(FUZZ) $(FUZZ_SECONDS)

bench: deps-bench release
	cmake -S . -B $(RELEASE)
	cmake --build $(RELEASE) -j $(JOBS) --target benchmarks
	@for b in $(RELEASE)/bench/bench_*; do echo "== $$b"; $$b; done

contact-sheet: release
	cmake --build $(RELEASE) -j $(JOBS) --target contact-sheet
	@echo "contact sheet: $(RELEASE)/contact-sheet.png"

clean:
	rm -rf build
