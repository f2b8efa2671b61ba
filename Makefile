# The two commands of the contract: `make play` and `make test`.
JOBS ?= $(shell nproc)
RELEASE := build/release
TEST := build/test
TSAN := build/tsan

.PHONY: play test bench tsan contact-sheet deps release clean

deps:
	@bash scripts/install-deps.sh

# The game alone (with its pictures and sounds); the tests build under `make test`.
release: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE) -j $(JOBS) --target tarsolan

play: release
	$(RELEASE)/tarsolan

test: deps
	cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=Debug -DTARSOLAN_SANITIZE=address -DTARSOLAN_WERROR=ON
	cmake --build $(TEST) -j $(JOBS)
	cd $(TEST) && ctest --output-on-failure -j $(JOBS)

tsan: deps
	cmake -S . -B $(TSAN) -DCMAKE_BUILD_TYPE=Debug -DTARSOLAN_SANITIZE=thread -DTARSOLAN_WERROR=ON
	cmake --build $(TSAN) -j $(JOBS)
	cd $(TSAN) && ctest --output-on-failure -j $(JOBS) -L scenario

bench: release
	cmake --build $(RELEASE) -j $(JOBS) --target benchmarks
	@for b in $(RELEASE)/bench/bench_*; do echo "== $$b"; $$b; done

contact-sheet: release
	cmake --build $(RELEASE) -j $(JOBS) --target contact-sheet
	@echo "contact sheet: $(RELEASE)/contact-sheet.png"

clean:
	rm -rf build
