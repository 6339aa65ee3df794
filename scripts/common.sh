# shellcheck shell=bash
# What the scripts share. Everything here reports on standard error, and only when it has work to do.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ! command -v apt-get >/dev/null; then
    echo "There is no apt here to install these Debian packages: ${missing[*]}" >&2
    exit 1
  fi
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq </dev/null >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}" </dev/null >&2
}

# build PRESET [TARGET...]: brings build/PRESET up to date, as CMakePresets.json describes it.
build() {
  local preset=$1 folder=$root/build/$1
  shift
  need g++ cmake ninja-build libssl-dev libutf8proc-dev
  if [[ ! $folder/configured -nt $root/CMakePresets.json ]]; then
    cmake -S "$root" --preset "$preset" >&2
    touch "$folder/configured"
  fi
  cmake --build "$folder" --target "${@:-all}" | sed -u '/^ninja: no work to do/d' >&2
}

# The clang preset compiles everything, so that the linter and the second compiler see all of it.
need_clang() {
  need clang libclang-rt-dev llvm libgtest-dev libgmock-dev libbenchmark-dev
}
