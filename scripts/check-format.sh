#!/usr/bin/env bash
# Fails, naming the files, when clang-format (with the tree's .clang-format)
# would change a C++ source; `clang-format -i FILE` mends one.
source "$(dirname "$0")/common.sh"
ensure_packages clang-format git
cd "$ROOT"
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
changed=()
for f in "${sources[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || changed+=("$f")
done
if [ ${#changed[@]} -gt 0 ]; then
  echo "clang-format would change ${#changed[@]} file(s):"
  printf '  %s\n' "${changed[@]}"
  exit 1
fi
echo "every C++ source is formatted as .clang-format says"
