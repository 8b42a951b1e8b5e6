#!/bin/sh
# Load on the built-in server: 200 concurrent clients fetch pages and the
# version file from 127.0.0.1 while the program confirms a result every 100 ms.
# Usage: bench/aushang-last.sh BUILD-ORDNER [PORT] [SEKUNDEN]
set -eu
build=${1:?Build-Ordner mit -DTIRELO_BENCH=ON}
port=${2:-18080}
dauer=${3:-30}
hier=$(dirname "$0")
"$build/bench/tirelo_aushang_last" "$port" $((dauer + 20)) > /tmp/aushang-last.$$ &
server=$!
trap 'kill $server 2>/dev/null; rm -f /tmp/aushang-last.$$' EXIT
until grep -q bereit /tmp/aushang-last.$$ 2>/dev/null; do sleep 0.5; done
nice -n 19 wrk -t2 -c200 -d"${dauer}s" --latency -s "$hier/aushang-last.lua" "http://127.0.0.1:$port/"
wait $server
cat /tmp/aushang-last.$$
