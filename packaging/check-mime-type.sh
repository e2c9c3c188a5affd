#!/bin/sh
# Installs the reading-file type and the desktop entry into a scratch data folder (never a system
# one), then asks the desktop's own tools what a *.tbx file is and what opens it:
#   xdg-mime query filetype  -> application/x-tarabead-reading
#   its icon                 -> application-x-tarabead-reading
#   xdg-mime query default   -> org.tarabead.Tarabead.desktop
# Usage: check-mime-type.sh PACKAGING_SOURCE_FOLDER SCRATCH_FOLDER
set -eu
source="$1" scratch="$2"
rm -rf "$scratch"
# Only the scratch folders are searched, so a copy of the type installed on this machine cannot
# stand in for the one under test. xdg-mime asks GIO when the desktop is GNOME.
export XDG_DATA_DIRS="$scratch/data" XDG_DATA_HOME="$scratch/home" \
       XDG_CONFIG_HOME="$scratch/config" XDG_CONFIG_DIRS="$scratch/config" \
       XDG_CURRENT_DESKTOP=GNOME
mkdir -p "$scratch/data/mime/packages" "$scratch/data/applications" "$scratch/home" "$scratch/config"
cp "$source/org.tarabead.Tarabead.xml" "$scratch/data/mime/packages/"
update-mime-database "$scratch/data/mime"
cp "$source/org.tarabead.Tarabead.desktop" "$scratch/data/applications/"
printf 'Ojzyab\r\n' > "$scratch/Reading Of Ravi.tbx"

failed=0
expect() {
    if [ "$2" != "$3" ]; then
        echo "$1: got '$2', expected '$3'"
        failed=1
    else
        echo "$1: $2"
    fi
}
expect "type of a .tbx file" "$(xdg-mime query filetype "$scratch/Reading Of Ravi.tbx")" \
       application/x-tarabead-reading
icons="$(gio info -a standard::icon "$scratch/Reading Of Ravi.tbx" | sed -n 's/.*standard::icon: //p')"
case "$icons" in
    application-x-tarabead-reading,*) expect "icon of the type" application-x-tarabead-reading \
                                             application-x-tarabead-reading ;;
    *) expect "icon of the type" "$icons" "application-x-tarabead-reading, ..." ;;
esac
expect "program for the type" "$(xdg-mime query default application/x-tarabead-reading)" \
       org.tarabead.Tarabead.desktop
exit $failed
