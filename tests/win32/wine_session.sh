#!/usr/bin/env bash
# The Wine session the Windows tests run in: a private prefix inside the build tree, one
# wineserver kept alive for all the tests, and an Xvfb on a display it picks itself.
#   wine_session.sh start SESSION_DIR KEEPER.exe [DPI]
#                                                  makes the prefix (once), starts server, display
#                                                  and the desktop keeper; the screen has DPI dots
#                                                  per inch (96 when not given)
#   wine_session.sh stop SESSION_DIR               ends the wineserver (and every Wine process)
#                                                  and Xvfb
set -euo pipefail
command=$1
session=$(realpath -m "$2")
export WINEPREFIX=$session/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

stop() {
  "$wineserver" -k </dev/null >/dev/null 2>&1 || true
  if [ -f "$session/xvfb.pid" ]; then
    kill "$(cat "$session/xvfb.pid")" 2>/dev/null || true
    rm -f "$session/xvfb.pid"
  fi
  rm -f "$session/display"
}

case $command in
  start)
    stop
    mkdir -p "$session"
    # Nothing started here may hold the caller's output open (CTest waits for its end): the
    # script's own output goes to a log, and a failure names it on the caller's error output.
    exec 3>&2
    trap 'echo "wine_session.sh: the session did not start; $session/session.log:" >&3;
          tail -n 20 "$session/session.log" >&3' ERR
    exec </dev/null >"$session/session.log" 2>&1
    # Xvfb picks a free display itself and holds it from the moment it names it (-displayfd):
    # no other test that looks for a free display at the same time can take the same one.
    rm -f "$session/display.fifo"
    mkfifo "$session/display.fifo"
    Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 3>&- 4>"$session/display.fifo" &
    echo $! >"$session/xvfb.pid"
    n=$(timeout 20 head -n 1 "$session/display.fifo" || true)
    rm -f "$session/display.fifo"
    [ -n "$n" ] || { echo "Xvfb did not start"; false; }
    echo ":$n" >"$session/display"
    export DISPLAY=:$n
    # A server that stays until it is told to go, so that no test pays for its start.
    mkdir -p "$WINEPREFIX"
    "$wineserver" -p 3>&-
    if [ ! -d "$WINEPREFIX/drive_c/windows" ]; then
      timeout 300 "$wine" wineboot --init 3>&-
      # Wine draws the windows' frames itself, as Windows does: there is no window manager.
      timeout 60 "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f 3>&-
    fi
    # The screen's DPI, where Wine looks for it: the user's setting, then the configuration's.
    # Each Wine program reads it as it starts.
    dpi=${4:-96}
    for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
      timeout 60 "$wine" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f 3>&-
    done
    "$wine" "$3" 3>&- &
    # The first Wine program of a session also starts Wine's own services and its desktop, and
    # they inherit that program's output. They must come from the keeper, whose output is the
    # log, and not from a test that CTest starts next: wait until its desktop is there.
    desktop_up() {
      local p
      for p in $(pgrep -f 'explorer.exe /desktop'); do
        tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
          return 0
      done
      return 1
    }
    for _ in $(seq 300); do
      desktop_up && break
      sleep 0.1
    done
    desktop_up || { echo "the desktop of the Wine session did not start"; false; }
    ;;
  stop)
    stop
    ;;
  *)
    echo "usage: wine_session.sh start|stop SESSION_DIR" >&2
    exit 2
    ;;
esac
