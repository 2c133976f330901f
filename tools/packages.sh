# Installs the Debian packages named as arguments that are not installed yet: through apt-get,
# as root directly or through sudo otherwise. Sourced by the other scripts of this folder.

ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ "${#missing[@]}" -eq 0 ] && return 0

  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building the program needs.
BUILD_PACKAGES=(g++ cmake make qt6-base-dev qt6-svg-dev libgl-dev fonts-ipafont-gothic)

# What the test suites need on top.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev desktop-file-utils appstream dpkg-dev file groff-base man-db
               clang-14 libclang-rt-14-dev)

# How many compile and test jobs to run at once: TARVISK_JOBS if set, else one a processor.
build_jobs() {
  echo "${TARVISK_JOBS:-$(nproc 2>/dev/null || echo 2)}"
}
