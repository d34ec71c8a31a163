# Front door. Every target installs what is missing first, so a fresh Debian machine needs nothing
# but these commands.
JOBS ?= $(shell nproc)
export SDL_AUDIODRIVER ?= dummy

.PHONY: run test test-sanitize bench build build-sanitize bootstrap clean

bootstrap:
	@bash scripts/bootstrap.sh

build: bootstrap
	@cmake --preset release > /dev/null
	@cmake --build --preset release -j $(JOBS)

build-sanitize: bootstrap
	@cmake --preset asan > /dev/null
	@cmake --build --preset asan -j $(JOBS)

run: build
	@./build/release/src/app/gridhold watch --level Level_01_Alliance --bot greedy

test: build
	@ctest --preset release -j $(JOBS)

test-sanitize: build-sanitize
	@ctest --preset asan -j $(JOBS)

bench: build
	@./build/release/bench/gridhold_bench

clean:
	@rm -rf build
