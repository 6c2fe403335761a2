#!/usr/bin/env bash
# Rebuilds the world data assets: installs the pinned data packages into a
# temporary folder (integrity-checked from package-lock.json, install scripts
# disabled), runs the generator into assets/, adds the other languages' place
# names and removes the folder again.
# Run by hand only; the build and the tests never call it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$here/package.json" "$here/package-lock.json" "$tmp/"
(cd "$tmp" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
node "$here/generate.mjs" "$tmp" "$repo/assets"
# The place names of the other languages (needs libicu-dev).
g++ -std=c++20 -O1 -o "$tmp/place_names" "$here/place_names.cpp" $(pkg-config --cflags --libs icu-i18n)
"$tmp/place_names" "$repo/assets"
