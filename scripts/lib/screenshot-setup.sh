# Sourced by the screenshot scripts: the common set-up of building what they photograph and working on a copy
# of the demo with private settings. Expects `top` (the source tree) to be set.

# Installs what is missing, configures build/ when it is new, and builds the given targets.
kelvo_build_targets() {
  "$top/scripts/install-deps.sh"
  build=${KELVO_BUILD_DIR:-$top/build}
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build "$build" --target "$@" >/dev/null
}

# A temporary folder `work`, removed on exit.
kelvo_work_folder() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

# A copy of the demo in "$work/demo" with private settings, so nothing of the user's is touched.
kelvo_demo_copy() {
  kelvo_work_folder
  cp -r "$top/data/demo" "$work/demo"
  export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
}
