#!/usr/bin/env bash
# Runs the built program under a real X server (Xvfb) with a window manager
# (openbox) and drives it with real input (xdotool): opens a chart through the
# Open dialog, picks the curve's colour, recognises and converts it, and compares
# the data file with the one the drawing gives; checks that a message box opens
# above the dialogs that stay on top and takes the focus; pastes a picture that
# another program (xclip) offers, and gives up soon on one that stopped.
#
# Usage: real_display_test.sh PATH/TO/vomlix
set -Eeuo pipefail

program_source=$(realpath "${1:?usage: $0 PATH/TO/vomlix}")
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
overall_timeout=${VOMLIX_X11_TIMEOUT:-120}
overall_deadline=$((SECONDS + overall_timeout))
wait_timeout=20
poll=0.05

work=$(mktemp -d)
xvfb_pid='' openbox_pid='' program_pid='' xclip_pid='' watchdog_pid=''
passed=0

stop() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null
  kill -CONT "$1" 2>/dev/null  # a stopped process ends only once continued
  wait "$1" 2>/dev/null
}

cleanup() {
  local status=$?
  trap - ERR
  set +e
  stop "$program_pid"
  stop "$xclip_pid"
  stop "$openbox_pid"
  stop "$xvfb_pid"
  stop "$watchdog_pid"
  if [ "$passed" -ne 1 ]; then
    for log in "$work"/*.log; do
      [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 20 "$log"; }
    done
  fi
  rm -rf "$work"
  if [ "$passed" -eq 1 ] && [ "$status" -eq 0 ]; then
    echo "1 passed, 0 failed"
  else
    echo "0 passed, 1 failed"
    [ "$status" -ne 0 ] || status=1
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -x "$program_source" ] || fail "no program at $program_source"
for tool in Xvfb openbox xdotool xclip xprop xwininfo python3; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done

# --- waiting on conditions ---------------------------------------------------

# wait_until WHAT COMMAND...: polls COMMAND until it succeeds.
wait_until() {
  local what=$1 deadline=$((SECONDS + wait_timeout))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$overall_deadline" ] ||
      fail "the test took longer than ${overall_timeout}s (waiting for $what)"
    [ "$SECONDS" -lt "$deadline" ] || fail "no $what within ${wait_timeout}s"
    sleep "$poll"
  done
}

# The program's visible windows titled exactly $1.
windows_titled() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id"
  done
  return 0
}

found_window() {
  found=$(windows_titled "$1" | head -n 1)
  [ -n "$found" ]
}

# Prints the id of the program's window titled $1, once it is shown.
wait_window() {
  local found=
  wait_until "window \"$1\"" found_window "$1"
  echo "$found"
}

is_gone() { [ -z "$(windows_titled "$1")" ]; }
wait_gone() { wait_until "closing of \"$1\"" is_gone "$1"; }

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
wait_active() { wait_until "activation of \"$(xdotool getwindowname "$1")\"" is_active "$1"; }

has_title() { [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]; }
wait_title() { wait_until "main window title \"$2\"" has_title "$1" "$2"; }

# Keys go to the focused window: wait until it is the one meant.
press() {
  wait_active "$1"
  xdotool key "$2"
}

# Clicks at picture pixel ($2, $3) of the main window $1: the picture box lies
# 8 pixels into the client area below the menu bar, inside a 1-pixel border. The
# menu bar's height (20 pixels here) depends on the font; the chart leaves room.
picture_click() {
  local menu_bar=20
  xdotool mousemove --window "$1" 1 1
  xdotool mousemove --window "$1" $((9 + $2)) $((menu_bar + 9 + $3))
  xdotool click "${@:4}"
}

# Positions counted from the bottom: in the window manager's stacking list, and
# in the X server's stacking of the frames (xwininfo prints the topmost first).
hex_id() { printf '0x%x\n' "$1"; }
wm_position() {
  xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | grep -nx "$(hex_id "$1")" |
    cut -d: -f1
}
frame_of() {
  local window parent
  window=$(hex_id "$1")
  while :; do
    parent=$(xwininfo -id "$window" -children | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$parent" ] || return 1
    [ "$parent" != "$root" ] || break
    window=$parent
  done
  echo "$window"
}
x_position() {
  xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | tac | grep -nx "$(frame_of "$1")" |
    cut -d: -f1
}
# $1 is above each of the others, for the window manager and the X server alike.
above_all() {
  local top=$1 other
  shift
  for other in "$@"; do
    [ "$(wm_position "$top")" -gt "$(wm_position "$other")" ] || return 1
    [ "$(x_position "$top")" -gt "$(x_position "$other")" ] || return 1
  done
}

# --- the display ---------------------------------------------------------------

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display_known() { [ -s "$work/display" ] || { kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended"; false; }; }
wait_until "display from Xvfb" display_known

# For a command that blocks: ending the X server ends every X client.
(
  trap 'kill "$sleeper" 2>/dev/null; wait "$sleeper"; exit 0' TERM
  sleep $((overall_timeout + 10)) &
  sleeper=$!
  wait "$sleeper"
  echo "FAIL: the test took longer than ${overall_timeout}s" >&2
  kill "$xvfb_pid"
  kill -TERM $$
) &
watchdog_pid=$!
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')

openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until "window manager" wm_running

eval "$(python3 "$here/make_fixtures.py" "$work")"

# A copy, so that its data file is a fresh one in the test's own folder.
cp "$program_source" "$work/vomlix"
data_file=$work/vmlx.txt
opened_log=$work/opened.txt
# No desktop session: the stand-in handler takes the data file.
env -u WAYLAND_DISPLAY -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u XDG_SESSION_TYPE \
  QT_QPA_PLATFORM=xcb PATH="$repo/tests/bin:$PATH" VOMLIX_OPENED_LOG="$opened_log" \
  "$work/vomlix" >"$work/program.log" 2>&1 &
program_pid=$!
main=$(wait_window "Vomlix V0.92")

# --- open, choose the colour, recognise, convert -----------------------------

press "$main" ctrl+o
open_dialog=$(wait_window "打开曲线图片")
wait_active "$open_dialog"
xdotool type --delay 2 "$work/chart.bmp"
press "$open_dialog" Return
size_box=$(wait_window "图像大小")
press "$size_box" Return
wait_gone "图像大小"

picture_click "$main" "$HOVER_X" "$HOVER_Y" --repeat 2 --delay 60 1
wait_title "$main" "默认区域长：$PICTURE_WIDTH 宽：$PICTURE_HEIGHT"
press "$main" ctrl+r
wait_title "$main" "曲线区域长：$REGION_WIDTH 宽：$REGION_HEIGHT"

press "$main" ctrl+t
dialog=$(wait_window "参数设置")
press "$dialog" Return
done_box=$(wait_window "转换状态")
press "$done_box" Return
wait_gone "转换状态"
opened() { [ -s "$opened_log" ]; }
wait_until "data file handed to the desktop" opened
[ "$(cat "$opened_log")" = "file://$data_file" ] || fail "handed $(cat "$opened_log") to the desktop"
cmp "$work/expected_vmlx.txt" "$data_file" || fail "vmlx.txt differs from the drawing's"
echo "ok: open, colour, recognise and convert wrote the expected vmlx.txt"

# --- a message box above the windows that stay on top -------------------------

press "$main" ctrl+t
dialog=$(wait_window "参数设置")
xdotool windowactivate "$main"
press "$main" ctrl+a
about=$(wait_window "关于本软件")
wait_active "$about"
wait_until "dialog and About box above the main window" above_all "$dialog" "$main"
wait_until "About box above the main window" above_all "$about" "$main"
xdotool windowactivate "$main"
wait_active "$main"
picture_click "$main" "$HOVER_X" "$HOVER_Y" 3
wait_title "$main" "Vomlix V0.92"
press "$main" ctrl+r
notice=$(wait_window "提示信息")
wait_until "message box above the dialog and the About box" above_all "$notice" "$dialog" "$about"
wait_until "focus on the message box" is_active "$notice"
press "$notice" Return
wait_gone "提示信息"
echo "ok: a message box opens above the dialog and the About box and takes the focus"

xdotool windowactivate "$dialog"
press "$dialog" Return
done_box=$(wait_window "转换状态")
wait_until "\"转换完成！\" above the About box" above_all "$done_box" "$about"
wait_until "focus on \"转换完成！\"" is_active "$done_box"
press "$done_box" Return
wait_gone "转换状态"
xdotool windowactivate "$about"
press "$about" Return
wait_gone "关于本软件"

# --- paste a picture that another program offers ------------------------------

offers_png() { xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx image/png; }
# A new owner each time: Qt keeps the formats an owner listed until the owner changes.
offer_picture() {
  local previous=$xclip_pid
  xclip -quiet -selection clipboard -t image/png -i "$work/paste.png" >>"$work/xclip.log" 2>&1 &
  xclip_pid=$!
  [ -z "$previous" ] || wait "$previous" || true  # it ends on losing the clipboard
  wait_until "picture on the clipboard" offers_png
}

offer_picture
xdotool windowactivate "$main"
press "$main" ctrl+p
size_box=$(wait_window "图像大小")
press "$size_box" Return
wait_gone "图像大小"
echo "ok: a picture pasted from the clipboard is taken"

# An owner that stops before it is asked: Qt would wait 5 s for each request,
# about a minute in all.
offer_picture
kill -STOP "$xclip_pid"
press "$main" ctrl+p
notice=$(wait_timeout=12 wait_window "提示信息")
press "$notice" Return
wait_gone "提示信息"
# Paste fits the window to the picture it keeps, and says its size, as always.
size_box=$(wait_window "图像大小")
press "$size_box" Return
wait_gone "图像大小"
echo "ok: paste gives up on a clipboard owner that does not answer"

press "$main" ctrl+e
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_until "end of the program on Exit" ended
wait "$program_pid" || true
program_pid=

passed=1
