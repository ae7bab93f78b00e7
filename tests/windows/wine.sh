# Sourced after display.sh, with a Windows build's folder. Runs that build's programs under a Wine of its own.
windows_build=$(readlink -f "$1")
model_prefix=$windows_build/wine

case $(objdump -f "$windows_build/bin/kivo-host.exe") in
    *pei-x86-64*) wine=/usr/lib/wine/wine64 bits=64 ;;
    *pei-i386*) wine=$project/build/downloads/wine32/usr/lib/wine/wine bits=32 ;;
    *) fail "$windows_build holds no host" ;;
esac

export WINEARCH=win$bits WINEPREFIX=$scratch/wine WINEDEBUG=-all LC_ALL=C.UTF-8
export WINEDLLOVERRIDES='mscoree,mshtml,winedbg.exe,winemenubuilder.exe=;dxgi=n,b'
export TMPDIR=$scratch XDG_RUNTIME_DIR=$scratch

# The faces that the plug-ins embed are installed here too, and Wine must not find them that way.
export FONTCONFIG_FILE=$scratch/fonts.conf
echo "<fontconfig><dir>/usr/share/fonts/truetype/liberation</dir><cachedir>$scratch</cachedir></fontconfig>" \
    >"$FONTCONFIG_FILE"

stop_wine() {
    /usr/lib/wine/wineserver64 --kill
    /usr/lib/wine/wineserver64 --wait
}
at_exit stop_wine

# Making a prefix takes long, so this one borrows the system folder of the model that make-prefix.sh left.
mkdir "$WINEPREFIX"
if [[ -d $model_prefix ]]; then
    tar -c -C "$model_prefix" --exclude=./drive_c/windows . | tar -x -C "$WINEPREFIX"
    ln -s "$model_prefix/drive_c/windows" "$WINEPREFIX/drive_c/"
fi

# Wine's services start here and stay, lest they inherit a test's pipe and hold it open.
/usr/lib/wine/wineserver64 --persistent &>"$scratch/wine.txt"
"$wine" cmd /c exit &>>"$scratch/wine.txt" || fail "Wine does not start: $(<"$scratch/wine.txt")"

# windows PROGRAM [ARGUMENT]...
windows() { "$wine" "$@" | sed -u 's/\r$//'; }
windows_host() { windows "$windows_build/bin/kivo-host.exe" "$@"; }
