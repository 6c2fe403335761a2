#!/usr/bin/env bash
# Breaks one rule at a time in a copy of the assets and checks that the validator
# refuses it with the expected message.
#   validator_rejects.sh <validate_assets binary> <assets dir> <fact tables dir>
set -euo pipefail
validator=$1
assets=$2
facts=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
passed=0
# case: description @ file @ sed program (or TRUNCATE: drop the final newline) @ expected message
while IFS='@' read -r what file program expect; do
  [[ -z "$what" || "$what" == \#* ]] && continue
  rm -rf "$work/a" && cp -RL "$assets" "$work/a"  # -L: never edit the real files through a link
  if [[ "$program" == TRUNCATE ]]; then
    truncate -s -1 "$work/a/$file"
  else
    sed -i -e "$program" "$work/a/$file"
  fi
  set +e
  out=$("$validator" "$work/a" "$facts" 2>&1)
  rc=$?
  set -e
  if [[ $rc -ne 0 ]] && grep -qF -- "$expect" <<<"$out"; then
    passed=$((passed + 1))
  else
    failures=$((failures + 1))
    echo "NOT REJECTED: $what (exit $rc)"
    echo "$out" | head -5
  fi
done <<'CASES'
short line@data/airports.txt@5s/\t[^\t]*$//@airports.txt:5: short line
bad integer@data/airports.txt@7s/^\([0-9]*\)\t/\1x\t/@is not an integer
bad float@data/aircraft_types.txt@3s/^\(\([^\t]*\t\)\{8\}\)\([0-9]*\)\./\1\3,/@is not a decimal number
too many lines@data/countries.txt@$a XX\t1@too many lines
missing final separator@data/world_events.txt@TRUNCATE@no line separator after the last line
demand above 951@data/airports.txt@9s/^\(\([^\t]*\t\)\{8\}\)[0-9]*/\1952/@outside 0..951
scale above 1@data/airports.txt@12s/^\(\([^\t]*\t\)\{10\}\)[^\t]*/\11.01/@scale outside
country never used@data/airports.txt@s/^0\t/1\t/@has no airport
region outside 0..5@data/countries.txt@2s/\t[0-9]*$/\t6/@outside 0..5
series outside the grid@data/aircraft_types.txt@1s/^\([^\t]*\t[^\t]*\t\)[0-9]*/\19/@outside the purchase-list label grid
speed zero@data/aircraft_types.txt@4s/^\(\([^\t]*\t\)\{13\}\)[^\t]*/\10.0/@speed not above 0
forbidden character in a name@data/airports.txt@3s/ Airport\t/ Air|port\t/@contains a '|'
backtick in a type name@data/aircraft_types.txt@2s/^Aster/As`ter/@contains a backtick
home airport not open@data/airports.txt@404s/^\(\([^\t]*\t\)\{7\}\)1/\10/@airport 403
demand far above the economy trend@data/airports.txt@s/^\(\([^\t]*\t\)\{8\}\)[0-9]*\t[0-9]*/\1900\t900/@outside the trend band
no rival home in a region@data/airports.txt@s/^\(\([^\t]*\t\)\{8\}\)[0-9]*\t[0-9]*/\1100\t100/@needed for rival homes
airport opened later starts open@data/airports.txt@/\tSZX\t/s/\tSZX\t0\t/\tSZX\t1\t/@SZX opened after 1960
busiest airport of the 1960s missing@data/airports.txt@s/\tORD\t/\tXOR\t/@ORD, one of the 30 busiest
a 1960 world of the wrong airports@data/airports.txt@/\t\(JFK\|LAX\|EWR\|ORD\|LGA\|LHR\|YYZ\|BOS\|SFO\|PHL\|SEA\|DTW\|MSP\|DEN\)\t/s/\t1\.00\t/\t0.10\t/@of the 20 busiest airports of a new 1960 game
fuel efficiency without its reference@data/aircraft_types.txt@s/^\(\([^\t]*\t\)\{8\}\)\([0-9]*\.[0-9]*\)/\10.50/@of a full flight's revenue
later types no better@data/aircraft_types.txt@s/^\(\([^\t]*\t\)\{8\}\)\([0-9]*\.[0-9]*\)/\13.00/@burn no less fuel
too many passenger types on sale@data/aircraft_types.txt@s/^\(\([^\t]*\t\)\{4\}\)[-0-9]*\t[0-9]*/\1-100\t2000/@more than 100 passenger types
no long-range type under the cap@data/aircraft_types.txt@s/^\(\([^\t]*\t\)\{12\}\)[0-9]*/\19000/@no long-range passenger type
missing airport name@strings/places.xml@/<airport_17>/d@no name for airport 17
duplicate country key@strings/places.xml@s/<country_3>\([^<]*\)<\/country_3>/<country_3>\1<\/country_3><country_3>x<\/country_3>/@duplicate key <country_3>
unescaped ampersand@strings/places.xml@s/<country_5>/<country_5>A \& /@XML:
CASES

echo "$passed passed, $failures failed"
[[ $failures -eq 0 ]]
