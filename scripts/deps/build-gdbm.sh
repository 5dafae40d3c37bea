#!/usr/bin/env bash
# Cross-build GNU dbm from Debian's source tarball as a static Win32 library.
#
# Usage: build-gdbm.sh ARCH TARBALL PREFIX     (ARCH: i686 or x86_64)
# Installs PREFIX/lib/libgdbm.a (with tools/gdbm-compat linked in) and
# PREFIX/include/gdbm.h.  Skips all work when a stamp shows the same inputs.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 ARCH TARBALL PREFIX" >&2
    exit 2
fi
arch=$1
tarball=$2
prefix=$3

case "$arch" in
    i686|x86_64) ;;
    *) echo "build-gdbm: unsupported ARCH '$arch' (want i686 or x86_64)" >&2; exit 2 ;;
esac
if [ ! -f "$tarball" ]; then
    echo "build-gdbm: tarball not found: $tarball" >&2
    exit 2
fi

script_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
compat_dir=$(cd "$script_dir/../../tools/gdbm-compat" && pwd)
tarball=$(cd "$(dirname "$tarball")" && pwd)/$(basename "$tarball")
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)

host=${arch}-w64-mingw32
cc=${host}-gcc-posix
ar=${host}-ar
ranlib=${host}-ranlib

stamp=$prefix/.gdbm-build.stamp
log=$prefix/build-gdbm.log
scratch=$prefix/src-build

# The build flags live in this script, so it counts as part of the
# compat layer for the purpose of deciding whether to rebuild.
tarball_sum=$(sha256sum "$tarball" | cut -d' ' -f1)
compat_sum=$(cat "$compat_dir"/gdbm-win32.h "$compat_dir"/gdbm-win32.c \
                 "${BASH_SOURCE[0]}" | sha256sum | cut -d' ' -f1)
stamp_text="arch=$arch
tarball-sha256=$tarball_sum
compat-sha256=$compat_sum"

if [ -f "$prefix/lib/libgdbm.a" ] && [ -f "$prefix/include/gdbm.h" ] \
   && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$stamp_text" ]; then
    exit 0
fi

: >"$log"
on_error() {
    echo "build-gdbm: $arch build failed; last lines of $log:" >&2
    tail -n 40 "$log" >&2
}
trap on_error ERR

rm -f "$stamp"
rm -rf "$scratch"
mkdir -p "$scratch/src" "$scratch/build" "$scratch/shim/arpa"
tar -xzf "$tarball" -C "$scratch/src" --strip-components=1 >>"$log" 2>&1

# gdbm includes these unconditionally; every declaration it needs from
# them comes from gdbm-win32.h, so empty placeholders are enough.
: >"$scratch/shim/pwd.h"
: >"$scratch/shim/grp.h"
: >"$scratch/shim/arpa/inet.h"

# The compat header stays out of configure: it pulls in system headers,
# which breaks autoconf's "char f ();" link probes.  flock and fsync exist
# only through its macros, so configure is told they are there.
(
    cd "$scratch/build"
    "$scratch/src/configure" \
        --host="$host" --prefix="$prefix" \
        --disable-memory-mapped-io --disable-libgdbm-compat \
        --without-readline --disable-nls \
        --enable-static --disable-shared \
        CC="$cc" AR="$ar" RANLIB="$ranlib" \
        CFLAGS="-O2" \
        ac_cv_func_flock=yes ac_cv_func_fsync=yes
) >>"$log" 2>&1

make -C "$scratch/build/src" -j"$(nproc)" \
     CPPFLAGS="-I$scratch/shim" \
     CFLAGS="-O2 -include $compat_dir/gdbm-win32.h" \
     gdbm.h libgdbm.la >>"$log" 2>&1

"$cc" -O2 -Wall -c "$compat_dir/gdbm-win32.c" \
      -o "$scratch/build/gdbm-win32.o" >>"$log" 2>&1

mkdir -p "$prefix/lib" "$prefix/include"
cp "$scratch/build/src/.libs/libgdbm.a" "$prefix/lib/libgdbm.a.tmp"
"$ar" rcs "$prefix/lib/libgdbm.a.tmp" "$scratch/build/gdbm-win32.o" >>"$log" 2>&1
mv -f "$prefix/lib/libgdbm.a.tmp" "$prefix/lib/libgdbm.a"
install -m 644 "$scratch/build/src/gdbm.h" "$prefix/include/gdbm.h"

printf '%s\n' "$stamp_text" >"$stamp"
rm -rf "$scratch"
echo "build-gdbm: installed $prefix/lib/libgdbm.a ($arch)" >&2
