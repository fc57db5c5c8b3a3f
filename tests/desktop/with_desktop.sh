#!/bin/sh
# Runs a command on a desktop of its own, as a screen reader's user has one: an X server,
# a session bus, and the accessibility bus with its registry, switched on. Exits 77 (the
# test is skipped) when a tool for that is not installed.
for tool in Xvfb dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
# The server picks a free display itself, so that desktops started side by side differ.
number="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$number" > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -f "$number"' EXIT INT TERM
for _ in $(seq 200); do
  [ -s "$number" ] && break
  sleep 0.05
done
display="$(cat "$number")"
[ -n "$display" ] || { echo "the X server did not start"; exit 1; }
export DISPLAY=":$display"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The bus launcher starts on the first call and starts the registry. The buses and what
# they start write to nowhere, so that none of them holds the caller's output open.
exec 3>&1 4>&2
dbus-run-session -- sh -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true > /dev/null || exit 1
  exec "$@" 1>&3 2>&4 3>&- 4>&-' sh "$@" > /dev/null 2>&1
