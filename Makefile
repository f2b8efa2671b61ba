# The two commands of the contract: `make play` and `make test`.
JOBS ?= $(shell nproc)
RELEASE := build/release
TEST := build/test
TSAN := build/tsan
PREFIX ?= /usr/local

.PHONY: play test bench tsan contact-sheet install deps deps-play deps-test deps-bench release clean

# Everything any target here needs.
deps:
	@bash scripts/install-deps.sh

deps-play:
	@bash scripts/install-deps.sh play

deps-test:
	@bash scripts/install-deps.sh test

deps-bench:
	@bash scripts/install-deps.sh bench

# The game alone (with its pictures and sounds); the tests build under `make test`.
release: deps-play
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE) -j $(JOBS) --target tarsolan desktop-icons

play: release
	$(RELEASE)/tarsolan

# The game, its data, desktop entry, icons and metainfo under $(PREFIX) (stripped).
install: release
	cmake --install $(RELEASE) --prefix $(PREFIX)

test: deps-test
	cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=Debug -DTARSOLAN_SANITIZE=address -DTARSOLAN_WERROR=ON
	cmake --build $(TEST) -j $(JOBS)
	cd $(TEST) && ctest --output-on-failure -j $(JOBS)

tsan: deps-test
	cmake -S . -B $(TSAN) -DCMAKE_BUILD_TYPE=Debug -DTARSOLAN_SANITIZE=thread -DTARSOLAN_WERROR=ON
	cmake --build $(TSAN) -j $(JOBS)
	cd $(TSAN) && ctest --output-on-failure -j $(JOBS) -L scenario

bench: deps-bench release
	cmake -S . -B $(RELEASE)
	cmake --build $(RELEASE) -j $(JOBS) --target benchmarks
	@for b in $(RELEASE)/bench/bench_*; do echo "== $$b"; $$b; done

contact-sheet: release
	cmake --build $(RELEASE) -j $(JOBS) --target contact-sheet
	@echo "contact sheet: $(RELEASE)/contact-sheet.png"

clean:
	rm -rf build
