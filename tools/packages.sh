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

# What building the program and its Debian package needs: CPack's DEB generator runs `file` on
# what it packs and dpkg-shlibdeps (dpkg-dev) to find the libraries the package depends on. The
# site file is read and written with nlohmann's JSON library, the coverage's polygons with Boost's
# geometry (header-only). PDF floor plans are read with Qt PDF (TARVISK_PDF_PLANS=OFF builds
# without it).
BUILD_PACKAGES=(g++ cmake make qt6-base-dev qt6-svg-dev qt6-pdf-dev libgl-dev fonts-ipafont-gothic
                file dpkg-dev nlohmann-json3-dev libboost-dev)

# What the test suites need on top: the AppStream metadata is checked by both of its validators;
# the window's class is read with xprop under Xvfb; the manual page is checked with groff and man;
# Qt's private headers let the accessibility test switch on the platform's accessibility, which
# only a screen reader's bridge does otherwise; the report's PDF is read back with pdftotext, its
# CSV with LibreOffice.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev desktop-file-utils appstream appstream-util lintian
               groff-base man-db xvfb xauth x11-utils shared-mime-info libglib2.0-bin clang-14 libclang-rt-14-dev
               qt6-base-private-dev poppler-utils libreoffice-calc-nogui dbus at-spi2-core python3-pyatspi clang-format-14
               locales)

# How many compile and test jobs to run at once: TARVISK_JOBS if set, else one a processor.
build_jobs() {
  echo "${TARVISK_JOBS:-$(nproc 2>/dev/null || echo 2)}"
}
