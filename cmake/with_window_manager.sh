#!/bin/sh
# Runs a test under a window manager on the X display that xvfb-run gives it, so windows get
# the frame and title bar a user's desktop gives them.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
i=0
while [ $i -lt 200 ] && ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  sleep 0.1
  i=$((i + 1))
done
"$@"
code=$?
kill $wm 2>/dev/null
exit $code
