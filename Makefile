# Front door. Every target installs what is missing first, so a fresh Debian machine needs nothing
# but these commands.
JOBS ?= $(shell nproc)
export SDL_AUDIODRIVER ?= dummy

.PHONY: run watch test test-sanitize test-clang bench tidy build build-sanitize bootstrap clean golden fuzz soak

bootstrap:
	@bash scripts/bootstrap.sh

build: bootstrap
	@cmake --preset release > /dev/null
	@cmake --build --preset release -j $(JOBS)

build-sanitize: bootstrap
	@cmake --preset asan > /dev/null
	@cmake --build --preset asan -j $(JOBS)

run: build
	@./build/release/src/app/gridhold

watch: build
	@./build/release/src/app/gridhold watch --level Level_01_Alliance --bot greedy

test: build
	@ctest --preset release -j $(JOBS)

test-sanitize: build-sanitize
	@ctest --preset asan -j $(JOBS)

# The suite built with clang 14 (the browser toolchain's compiler). Not part of CI, for time.
test-clang: bootstrap
	@bash scripts/bootstrap.sh clang
	@cmake --preset clang > /dev/null
	@cmake --build --preset clang -j $(JOBS)
	@ctest --preset clang -j $(JOBS)

# Re-records tests/golden after an intended change of the rules or of the greedy bot's play;
# the commit says why the runs changed.
golden: build
	@./build/release/src/app/gridhold golden --record tests/golden

# Every fuzz target (fuzz/) for FUZZ_SECONDS each, FUZZ_JOBS at once; only the libraries the
# readers need are compiled, with clang's libFuzzer and sanitizers.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 2
fuzz: bootstrap
	@bash scripts/bootstrap.sh clang
	@cmake --preset fuzz > /dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@bash fuzz/run.sh $(FUZZ_SECONDS) $(FUZZ_JOBS)

# The monkey player on every shipped level for SOAK_MINUTES each, SOAK_JOBS levels at once; the
# first broken invariant or crash fails the target (with the level, seed and step in its message).
SOAK_MINUTES ?= 30
SOAK_JOBS ?= 4
SOAK_SEED ?= 1
SOAK_BUILD ?= release
soak: $(if $(filter asan,$(SOAK_BUILD)),build-sanitize,build)
	@ls data/levels | sed 's/\.json$$//' | xargs -P $(SOAK_JOBS) -I LEVEL \
		./build/$(SOAK_BUILD)/src/app/gridhold monkey --level LEVEL --minutes $(SOAK_MINUTES) --seed $(SOAK_SEED)

bench: build
	@./build/release/bench/gridhold_bench

# The bug and performance checks of .clang-tidy over src/. Minutes of work, so not part of CI.
tidy: build
	@bash scripts/bootstrap.sh clang-tidy
	@run-clang-tidy -quiet -p build/release -j $(JOBS) '$(CURDIR)/src/'

clean:
	@rm -rf build
