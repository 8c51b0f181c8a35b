#!/usr/bin/env bash
# Installs, from Debian's packages, those of the named packages that are
# missing. Named none, what the tests need beyond the build tools: the
# user-mode emulator for processors this host is not, strace, and for the
# fuzz targets clang 14 with its run-time libraries (libFuzzer, the
# sanitizers) and its symbolizer. bench/run.sh names its own.
#
#   scripts/install-test-deps.sh [PACKAGE...]
set -euo pipefail
packages=("$@")
[ ${#packages[@]} -gt 0 ] || packages=(qemu-user strace libgtest-dev gdb clang-14 libclang-rt-14-dev llvm-14)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
