#!/bin/sh
# Installs the Debian packages that rendo needs to build, run and test; quiet when all
# of them are in place.
set -e
packages="cmake ninja-build g++ pkg-config qt6-base-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libsdl2-dev libsndfile1-dev libvorbis-dev libogg-dev binutils libsqlite3-dev libmecab-dev mecab-ipadic-utf8 qt6-charts-dev qt6-image-formats-plugins libx11-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-ipafont-gothic poppler-utils
  clang-14 libfuzzer-14-dev xvfb xauth dbus at-spi2-core python3-pyatspi xdotool orca speech-dispatcher lintian desktop-file-utils appstream man-db file strace time
  git xz-utils dpkg-dev debhelper devscripts blhc autopkgtest shared-mime-info xdg-utils
  libfile-mimeinfo-perl libglib2.0-bin
  locales x11-apps"
missing=""
for package in $packages; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing="$missing $package"
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing > /dev/null
fi
# The desktop tests run in a Japanese school's locale too; without it a program falls back
# to the C locale's fonts.
if ! locale -a | grep -qix 'ja_JP\.utf-\?8'; then
  echo "Generating the locale ja_JP.UTF-8"
  $sudo sed -i 's/^# *ja_JP\.UTF-8 UTF-8/ja_JP.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ja_JP\.UTF-8 UTF-8' /etc/locale.gen ||
    echo 'ja_JP.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen > /dev/null
  $sudo locale-gen > /dev/null
fi
