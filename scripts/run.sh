#!/usr/bin/env bash
# Installs what is missing, builds the program (Release, without tests or benchmarks) in a build
# folder of its own and starts it from its program folder.
# Usage: scripts/run.sh [CMake options], e.g. -DCMAKE_CXX_COMPILER_LAUNCHER=ccache; the build folder
# is build-run (ZTH_RUN_BUILD_DIR names another) and ZTH_JOBS limits the parallel compiles.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=${ZTH_RUN_BUILD_DIR:-build-run}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DZTH_TESTS=OFF -DZTH_BENCH=OFF "$@" >/dev/null
cmake --build "$build" -j "${ZTH_JOBS:-$(nproc)}" --target zthTool
exec "$build/bin/zthTool"
