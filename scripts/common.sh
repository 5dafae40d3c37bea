# Shared by the set-up, build, run and test scripts: where things live and
# which architecture the tests run on.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache="$top/.cache"
deps="$cache/deps"
builds="${CORVANE_BUILD_ROOT:-$top/build}"
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"

# The product is 32-bit. Some kernels (paravirtualised ones among them) cannot
# execute 32-bit code at all, so 32-bit Wine cannot start there; on such a
# machine the tests run on a 64-bit twin of the same sources under 64-bit Wine,
# and the 32-bit deliverables are still built and checked statically.
can_run_ia32() {
    [ -x /lib/ld-linux.so.2 ] && /lib/ld-linux.so.2 --version >/dev/null 2>&1
}

test_arch() {
    if [ -n "${CORVANE_TEST_ARCH:-}" ]; then
        echo "$CORVANE_TEST_ARCH"
    elif can_run_ia32; then
        echo i686
    else
        echo x86_64
    fi
}

# Every script logs to standard error: standard output belongs to functions
# whose output a caller captures, and they print only their result there.
log() { printf '== %s %s\n' "$(date +%T)" "$*" >&2; }
die() { printf '%s\n' "$*" >&2; exit 1; }
