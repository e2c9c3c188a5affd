#!/bin/sh
# Checks a built manual page: man renders it without a single warning, its NAME line names the
# program, and, when the program is given, every command and every --option that the program's
# --help names is written in the page.
# Usage: check-man-page.sh PAGE.1.gz NAME [PROGRAM]
set -u
page="$1" name="$2" program="${3:-}"
failed=0

warnings="$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null)"
if [ -n "$warnings" ]; then
    echo "man reports on $page:"
    echo "$warnings"
    failed=1
fi
text="$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$page" 2>/dev/null)"
case "$text" in
    *"NAME"*"$name - "*) ;;
    *) echo "$page does not render a NAME line for $name"; failed=1 ;;
esac

if [ -n "$program" ]; then
    roff="$(gzip -dc "$page")"
    help="$("$program" --help 2>&1)"
    words="$(printf '%s\n' "$help" | grep -o -e "--[a-z][a-z-]*" -e "$name [a-z][a-z-]*" | sort -u)"
    [ -n "$words" ] || { echo "$program --help names no command or option"; failed=1; }
    for word in $(printf '%s\n' "$words" | sed "s/^$name //"); do
        case "$roff" in
            *"\\fB$word\\fR"*) ;;
            *) echo "$page does not document '$word', which $program --help names"; failed=1 ;;
        esac
    done
fi
exit $failed
