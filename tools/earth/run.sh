#!/usr/bin/env bash
# Rebuilds the Earth textures of the globe: installs the pinned shape packages
# into a temporary folder (integrity-checked from package-lock.json, install
# scripts disabled), rasterises them and writes the PNG files into
# assets/textures with the coastlines and borders as lines beside them, then
# removes the folder again. Run by hand only; the build
# and the tests never call it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$here/package.json" "$here/package-lock.json" "$tmp/"
(cd "$tmp" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
g++ -std=c++20 -O2 -I/usr/include/stb -o "$tmp/write_png" "$here/write_png.cpp"
node "$here/generate.mjs" "$tmp" "$tmp"
mkdir -p "$repo/assets/textures"
for name in earth_plain earth_detail; do
  "$tmp/write_png" 4096 2048 "$tmp/$name.rgb" "$repo/assets/textures/$name.png"
done
cp "$tmp/earth_lines.txt" "$repo/assets/textures/earth_lines.txt"
