#!/usr/bin/env bash
# Cross-builds Bo Haglund & Soren Hein's double-dummy solver (DDS 2.9.0, taken
# from Debian's orig tarball of the `dds` source package) as dds.dll for
# Windows, together with a MinGW import library.
#
# Usage: build-dds.sh ARCH TARBALL PREFIX
#   ARCH     i686 or x86_64
#   TARBALL  dds_2.9.0.orig.tar.gz (from `apt-get source --download-only dds`)
#   PREFIX   install root; receives
#              bin/dds.dll
#              lib/libdds.dll.a
#              include/dll.h
#
# Notes on how I build it:
#   * Upstream's src/Makefiles/Makefile_mingw is used as-is; everything that
#     needs changing is overridden on the make command line.
#   * Threads use the plain Win32 API back end (DDS_THREADS_WINAPI), so there
#     is no OpenMP or Boost to carry around.
#   * The DLL is linked with -static so libgcc, libstdc++ and winpthreads end
#     up inside it; the only imports left are system DLLs.
#   * On i686 the API is __stdcall. --add-stdcall-alias exports both the
#     plain name (SolveBoard) and the decorated one (SolveBoard@116), and the
#     import library resolves the decorated symbol _SolveBoard@116 that a
#     compiler emits for a stdcall caller.
#   * Quiet: all tool output goes to PREFIX/logs/build-dds-ARCH.log, and its
#     tail is printed if something fails.
#   * Idempotent: a stamp under PREFIX records the tarball's SHA-256; if it
#     matches and the outputs exist, nothing is done.

set -euo pipefail

if [[ $# -ne 3 ]]; then
  echo "usage: $0 ARCH TARBALL PREFIX   (ARCH = i686 | x86_64)" >&2
  exit 2
fi

arch=$1
tarball=$2
prefix=$3

case "$arch" in
  i686)
    windres_target=pe-i386
    arch_ldflags="-Wl,--add-stdcall-alias"
    ;;
  x86_64)
    windres_target=pe-x86-64
    arch_ldflags=""
    ;;
  *)
    echo "build-dds.sh: unknown ARCH '$arch' (want i686 or x86_64)" >&2
    exit 2
    ;;
esac

if [[ ! -f "$tarball" ]]; then
  echo "build-dds.sh: tarball not found: $tarball" >&2
  exit 2
fi

host=${arch}-w64-mingw32
cxx=${host}-g++-posix
windres=${host}-windres
objdump=${host}-objdump
for tool in "$cxx" "$windres" "$objdump"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "build-dds.sh: missing tool $tool" >&2
    exit 2
  fi
done

mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
tarball=$(cd "$(dirname "$tarball")" && pwd)/$(basename "$tarball")

out_dll=$prefix/bin/dds.dll
out_lib=$prefix/lib/libdds.dll.a
out_hdr=$prefix/include/dll.h
stamp=$prefix/share/corvane-deps/dds-$arch.stamp
log_dir=$prefix/logs
log=$log_dir/build-dds-$arch.log

sum=$(sha256sum "$tarball" | cut -d' ' -f1)
want_stamp="dds $arch $sum"

if [[ -f "$out_dll" && -f "$out_lib" && -f "$out_hdr" && -f "$stamp" ]] &&
   [[ "$(cat "$stamp")" == "$want_stamp" ]]; then
  exit 0
fi

mkdir -p "$log_dir"
: >"$log"

work=$(mktemp -d "$prefix/.build-dds-$arch.XXXXXX")
cleanup() { rm -rf "$work"; }
trap cleanup EXIT

fail() {
  echo "build-dds.sh ($arch): $*" >&2
  echo "---- last lines of $log ----" >&2
  tail -n 40 "$log" >&2 || true
  exit 1
}

# Runs a command with its output sent to the log; bails out on failure.
run() {
  echo "+ $*" >>"$log"
  "$@" >>"$log" 2>&1 || fail "command failed: $1"
}

start=$SECONDS
echo "building dds for $arch from $tarball (sha256 $sum)" >>"$log"

run tar -xzf "$tarball" -C "$work"
src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'dds*' | head -n 1)
[[ -n "$src" && -f "$src/src/Makefiles/Makefile_mingw" ]] ||
  fail "unexpected tarball layout (no src/Makefiles/Makefile_mingw)"

cd "$src/src"

# Upstream's rule calls a bare `windres`; building the resource object first
# with the cross windres leaves make nothing to do for it.
run "$windres" -F "$windres_target" dds.rc ddsres.o

jobs=$(nproc 2>/dev/null || echo 2)

# Upstream's warning set, minus -Werror: newer compilers add warnings that
# would otherwise stop a build of an untouched release.
warn="-Wshadow -Wsign-conversion -pedantic -Wall -Wextra -Wcast-align"
warn+=" -Wcast-qual -Wctor-dtor-privacy -Wdisabled-optimization -Wformat=2"
warn+=" -Winit-self -Wlogical-op -Wmissing-declarations"
warn+=" -Wmissing-include-dirs -Wnoexcept -Wold-style-cast"
warn+=" -Woverloaded-virtual -Wsign-promo -Wstrict-null-sentinel"
warn+=" -Wstrict-overflow=1 -Wswitch-default -Wundef -Wno-unused"
warn+=" -Wno-unknown-pragmas -Wno-long-long"

run make -j"$jobs" -f Makefiles/Makefile_mingw mingw \
  CC="$cxx" \
  THREADING="-DDDS_THREADS_WINAPI" \
  THREAD_COMPILE="" \
  THREAD_LINK="" \
  WARN_FLAGS="$warn" \
  COMPILE_FLAGS="-O3 -DBUILDING_EXAMPLE_DLL -DDDS_THREADS_WINAPI $warn" \
  LINK2_FLAGS="-static -static-libgcc -static-libstdc++ $arch_ldflags -Wl,--out-implib,libdds.dll.a -Wl,--no-undefined -s" \
  WINDRES_FLAG="-F $windres_target"

[[ -f dds.dll && -f libdds.dll.a ]] || fail "make did not produce dds.dll and libdds.dll.a"

# The DLL must only pull in DLLs every Windows system has.
"$objdump" -p dds.dll >objdump.txt 2>>"$log" || fail "objdump -p dds.dll failed"
mapfile -t imports < <(sed -n 's/^[[:space:]]*DLL Name: //p' objdump.txt | tr -d '\r')
{
  echo "dds.dll imports:"
  printf '  %s\n' "${imports[@]}"
} >>"$log"
for dll in "${imports[@]}"; do
  case "${dll,,}" in
    kernel32.dll|msvcrt.dll|user32.dll|advapi32.dll) ;;
    api-ms-win-crt-*.dll|ucrtbase.dll) ;;
    *) fail "dds.dll imports non-system DLL $dll" ;;
  esac
done

for sym in SolveBoard CalcDDtable; do
  grep -Eq "[[:space:]]${sym}\$" objdump.txt || fail "dds.dll does not export $sym"
done
if [[ "$arch" == i686 ]]; then
  grep -Eq '[[:space:]]SolveBoard@116$' objdump.txt ||
    fail "dds.dll does not export SolveBoard@116"
fi

mkdir -p "$prefix/bin" "$prefix/lib" "$prefix/include" "$(dirname "$stamp")"
install -m 0755 dds.dll "$out_dll"
install -m 0644 libdds.dll.a "$out_lib"
install -m 0644 ../include/dll.h "$out_hdr"
echo "$want_stamp" >"$stamp"

echo "done in $((SECONDS - start)) s" >>"$log"
