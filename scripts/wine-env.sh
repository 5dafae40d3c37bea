# Wine settings for one architecture and prefix: sourced with $arch and
# $prefix set. Debug output off; the Gecko and Mono installers disabled (their
# prompts would hang a headless run).
export WINEPREFIX="$prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export DISPLAY="${DISPLAY:-:99}"
if [ "$arch" = i686 ]; then
    export WINEARCH=win32
    wine_loader=/usr/lib/wine/wine
else
    export WINEARCH=win64
    wine_loader=/usr/lib/wine/wine64
fi
export WINELOADER="$wine_loader"
export WINESERVER=/usr/lib/wine/wineserver64
[ -x "$WINESERVER" ] || WINESERVER=/usr/lib/wine/wineserver32
