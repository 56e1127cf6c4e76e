#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each one for the given number
# of seconds (default 60), the four side by side, one core each. The growing corpora, the
# logs and whatever the fuzzers find stay outside the repository, in $GLOAMHOLD_FUZZ_DIR
# (default ~/.cache/gloamhold-fuzz). A finding is minimised there; mend its cause, then put
# the minimised input into tests/fixtures/fuzz/<target>/ so the replay test keeps it.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
seconds=${1:-60}
out=${GLOAMHOLD_FUZZ_DIR:-$HOME/.cache/gloamhold-fuzz}
targets=(charfile preferences rulesdata styled)

if [ ! -f build-fuzz/CMakeCache.txt ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DGLOAMHOLD_FUZZ=ON -DGLOAMHOLD_BUILD_TESTS=OFF -DGLOAMHOLD_BUILD_BENCH=OFF "${launcher[@]}"
fi
cmake --build build-fuzz --parallel 4 --target "${targets[@]/#/fuzz_}"

# Seeds: the hand-written fixtures of each kind, and every input found so far.
seed() {  # target, files...
  local dir=$out/seeds/$1
  shift
  mkdir -p "$dir"
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$dir/$(echo "$f" | tr '/' '_')"; done
  return 0
}
rm -rf "$out/seeds"
shopt -s nullglob globstar
seed charfile tests/fixtures/charfile/*.xml tests/fixtures/app/*.xml tests/fixtures/windows/ada.xml \
  tests/fixtures/data/broken_sheet.xml tests/fixtures/fuzz/charfile/*
seed preferences tests/fixtures/windows/prefs_*.xml tests/fixtures/data/load/preferences.xml \
  tests/fixtures/data/recent/**/*.xml tests/fixtures/fuzz/preferences/*
seed rulesdata tests/fixtures/fuzz/rulesdata/*
mkdir -p "$out/seeds/rulesdata"
for f in resources/ulmdata/*.xml tests/fixtures/merits/*.xml tests/fixtures/windows/equipment.xml \
         tests/fixtures/windows/ulmdata/merits_*.xml; do
  name=$(basename "$f")
  case $f in tests/fixtures/merits/*) name=merits_wod.xml ;; tests/fixtures/windows/equipment.xml) name=equipment_wod.xml ;; esac
  [ "$name" = books.xml ] && continue
  # The rules file alone (the shipped ones only when small), and with the shipped books.xml.
  [ "$(stat -c %s "$f")" -le 65536 ] || continue
  { echo "$name"; cat "$f"; } > "$out/seeds/rulesdata/$(echo "$f" | tr '/' '_')"
done
for books in resources/ulmdata/books.xml tests/fixtures/windows/ulmdata/books.xml tests/fixtures/app/ulmdata/books.xml; do
  { echo skills.xml; cat "$books"; printf '\n=====\n'; cat tests/fixtures/app/ulmdata/skills.xml; } \
    > "$out/seeds/rulesdata/books_$(echo "$books" | tr '/' '_')"
done
seed styled tests/fixtures/charfile/*.xml tests/fixtures/merits/sheet.xml tests/fixtures/fuzz/styled/*
for png in resources/pictures/*.png; do
  [ "$(stat -c %s "$png")" -le 16384 ] && cp "$png" "$out/seeds/styled/" && break
done

# Leaks are reported, but not the caches of the libraries Qt draws with.
export LSAN_OPTIONS="suppressions=$repo/fuzz/lsan.supp:print_suppressions=0"
status=0
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t" "$out/found/$t"
  ( cd "$out/found/$t" &&
    exec "$repo/build-fuzz/bin/fuzz_$t" "$out/corpus/$t" "$out/seeds/$t" \
      -dict="$repo/fuzz/gloamhold.dict" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$out/found/$t/" ) >"$out/$t.log" 2>&1 &
  pids+=($!)
done
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz_$t: nothing found"
  else
    status=1
    echo "fuzz_$t: FOUND something, see $out/$t.log and $out/found/$t/"
  fi
  # Executions, speed and coverage (edges "cov", features "ft") at the end of the run.
  { grep -E "^#[0-9]+" "$out/$t.log" | tail -1; grep -E "^stat::(number_of_executed_units|average_exec_per_sec)" "$out/$t.log"; } |
    sed "s/^/  /" || true
done

# Each finding, minimised beside itself.
for t in "${targets[@]}"; do
  for crash in "$out/found/$t"/{crash,timeout,oom,leak}-*; do
    case $crash in *.min) continue ;; esac
    [ -f "$crash.min" ] || "build-fuzz/bin/fuzz_$t" -minimize_crash=1 -close_fd_mask=3 -max_total_time=60 -timeout=10 \
      -exact_artifact_path="$crash.min" "$crash" >>"$out/$t.minimise.log" 2>&1 || true
  done
done
exit $status
