#!/usr/bin/env bash
# Installs what the build needs (Debian 12 packages), then configures and builds into build/.
# With --sanitize: also what the sanitized build needs (clang and its sanitizer runtimes), and
# builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/ instead.
# With --program: builds only the program and its rules data and stylesheets, no test or benchmark.
# Quick when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=0
targets=()
case "${1:-}" in
  --sanitize) sanitize=1 ;;
  --program) targets=(--target gloamhold) ;;
esac

# acl: setfacl, for the tests of what a saved file keeps of its folder's and its own ACLs.
packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libxml2-dev libxslt1-dev
          libgtest-dev libbenchmark-dev fonts-liberation xvfb xauth acl)
if ((${#targets[@]} == 0)); then
  # Qt's SVG image reader, which the program never uses: the tests show that no dropped file
  # and no dropped picture data reaches it.
  packages+=(libqt6svg6)
fi
if ((sanitize)); then
  # clang 14, its sanitizer runtimes, and llvm-symbolizer for readable reports.
  packages+=(clang-14 libclang-rt-14-dev llvm-14)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ((sanitize)); then
  if [ ! -f build-sanitize/CMakeCache.txt ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
          -DGLOAMHOLD_SANITIZE=ON -DGLOAMHOLD_BUILD_BENCH=OFF "${launcher[@]}"
  fi
  cmake --build build-sanitize --parallel "$(nproc)"
  exit 0
fi

if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --parallel "$(nproc)" "${targets[@]}"
