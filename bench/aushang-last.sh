#!/bin/sh
# Load on the built-in server: concurrent clients fetch pages and the version
# file from 127.0.0.1 while the program confirms a result every 100 ms. Where
# nginx is installed, it serves the same folder on the next port in the same
# run, at the same priority as the server's threads, for comparison.
# Usage: bench/aushang-last.sh BUILD-ORDNER [PORT] [SEKUNDEN] [VERBINDUNGEN...]
# (connections default to 200 and 2000; each level runs SEKUNDEN per server).
set -eu
build=${1:?Build-Ordner mit -DTIRELO_BENCH=ON}
port=${2:-18080}
dauer=${3:-30}
shift $(( $# < 3 ? $# : 3 ))
stufen=${*:-200 2000}
hier=$(cd "$(dirname "$0")" && pwd)
arbeit=$(mktemp -d)
nginx=$(command -v nginx || ls /usr/sbin/nginx 2>/dev/null || true)
laeufe=0
for c in $stufen; do laeufe=$((laeufe + 1)); done
[ -n "$nginx" ] && laeufe=$((laeufe * 2))
# 2,000 connections need as many descriptors in wrk and in each server.
ulimit -n "$(ulimit -Hn)" 2>/dev/null || true

"$build/bench/tirelo_aushang_last" "$port" $((laeufe * (dauer + 3) + 10)) > "$arbeit/tirelo.log" &
server=$!
npid=""
trap 'kill $server 2>/dev/null; [ -n "$npid" ] && kill $npid 2>/dev/null; rm -rf "$arbeit"' EXIT
until grep -q bereit "$arbeit/tirelo.log" 2>/dev/null; do sleep 0.5; done
ordner=$(awk '/^bereit/ {print $3}' "$arbeit/tirelo.log")

if [ -n "$nginx" ]; then
  nport=$((port + 1))
  nutzer=""
  [ "$(id -u)" -eq 0 ] && nutzer="user root;"
  mkdir -p "$arbeit/nginx"
  cat > "$arbeit/nginx.conf" <<EOF
$nutzer
worker_processes 2;
daemon off;
pid $arbeit/nginx.pid;
error_log $arbeit/nginx/error.log;
events { worker_connections 8192; }
http {
  access_log off;
  sendfile on;
  tcp_nopush on;
  keepalive_timeout 15s;
  types { text/html html; application/json json; }
  client_body_temp_path $arbeit/nginx/body;
  proxy_temp_path $arbeit/nginx/proxy;
  fastcgi_temp_path $arbeit/nginx/fastcgi;
  uwsgi_temp_path $arbeit/nginx/uwsgi;
  scgi_temp_path $arbeit/nginx/scgi;
  server {
    listen 127.0.0.1:$nport backlog=1024;
    root $ordner;
    index index.html;
    location = /version.json { add_header Cache-Control "no-store"; }
    location / { add_header Cache-Control "no-cache"; try_files \$uri =404; }
  }
}
EOF
  nice -n 10 "$nginx" -e "$arbeit/nginx/error.log" -p "$arbeit/nginx" -c "$arbeit/nginx.conf" &
  npid=$!
  sleep 1
else
  echo "nginx fehlt (Debian-Paket nginx): der Vergleich entfällt."
fi

# Requests per second and p99 of one wrk run; its errors are kept for the end.
last() {
  nice -n 19 wrk -t2 -c"$1" -d"${dauer}s" --latency -s "$hier/aushang-last.lua" "http://127.0.0.1:$2/" > "$arbeit/wrk" 2>&1 ||
    true
  awk -v was="$3 bei $1 Verbindungen: " '/Non-2xx|Socket errors/ {sub(/^ +/, ""); print was $0}' "$arbeit/wrk" \
    >> "$arbeit/fehler"
  rps=$(awk '/^Requests\/sec:/ {print $2}' "$arbeit/wrk")
  p99=$(awk '$1 == "99%" {print $2}' "$arbeit/wrk")
  echo "${rps:-0} ${p99:--}"
}

printf '%-12s %14s %10s %14s %10s %10s\n' Verbindungen "Tirelo req/s" "p99" "nginx req/s" "p99" Verhältnis
for c in $stufen; do
  set -- $(last "$c" "$port" Tirelo)
  t_rps=$1 t_p99=$2
  n_rps="-" n_p99="-" verh="-"
  if [ -n "$nginx" ]; then
    set -- $(last "$c" "$nport" nginx)
    n_rps=$1 n_p99=$2
    verh=$(awk -v a="$t_rps" -v b="$n_rps" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')
  fi
  printf '%-12s %14s %10s %14s %10s %10s\n' "$c" "$t_rps" "$t_p99" "$n_rps" "$n_p99" "$verh"
done
[ -s "$arbeit/fehler" ] && cat "$arbeit/fehler"
[ -n "$npid" ] && kill "$npid" 2>/dev/null
# The program ends by itself and then says how long the confirmations took.
wait $server
cat "$arbeit/tirelo.log"
