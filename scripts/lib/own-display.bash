# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that show the program on an X server of their own.

# Starts Xvfb with a screen of the given size (WxH) and exports DISPLAY once it answers; sets
# xvfb_pid and xvfb_log. Stop it with stop_own_display.
start_own_display() {
  local screen_size=$1 ready display_number deadline
  # Xvfb picks a free display itself and writes its number once it accepts connections. Without
  # -noreset it resets when its last client leaves (a check below is one), and a program that
  # connects during that reset is turned away.
  ready=$(mktemp -u)
  mkfifo "$ready"
  xvfb_log=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp -noreset 3>"$ready" >"$xvfb_log" 2>&1 &
  xvfb_pid=$!
  display_number=$(head -n 1 "$ready")
  rm -f "$ready"
  if [ -z "$display_number" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$display_number"
  # Under a loaded machine the server may take a while before it answers; wait for the answer.
  deadline=$((SECONDS + 120))
  until xdpyinfo >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "Xvfb on $DISPLAY does not answer" >&2
      return 1
    fi
    sleep 0.1
  done
}

stop_own_display() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && wait "$xvfb_pid" 2>/dev/null || true
  [ -n "${xvfb_log:-}" ] && rm -f "$xvfb_log"
  return 0
}

# Waits until the program with the given pid maps a window with the given title; sets window_id,
# or says why there is none and fails.
wait_for_window() {
  local title=$1 pid=$2 window_info="" deadline
  deadline=$((SECONDS + 120))
  while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null; do
    window_info=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$title\"" | head -n 1 || true)
    [ -n "$window_info" ] && break
    sleep 0.05
  done
  if [ -z "$window_info" ]; then
    echo "no window titled '$title' appeared" >&2
    kill -0 "$xvfb_pid" 2>/dev/null || echo "Xvfb on $DISPLAY has ended" >&2
    tail -n 20 "$xvfb_log" >&2
    return 1
  fi
  window_id=$(awk '{print $1}' <<<"$window_info")
}
