#!/usr/bin/env bash
# The program's core includes no toolkit's header: no Qt, no Windows, no emscripten. (The
# browser's and the Windows edition's builds compile the core where Qt is never looked for.)
set -euo pipefail
source_dir="$1"
if grep -rnE '^\s*#\s*include\s*[<"](Q[A-Za-z]|qt|windows\.h|emscripten)' "$source_dir"/runtime \
     "$source_dir"/app "$source_dir"/figures; then
  echo "the core includes a toolkit's header"; exit 1
fi
echo "the core includes no toolkit's header"
