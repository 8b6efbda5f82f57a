#!/usr/bin/env bash
# Installs the build tools and GoogleTest when a fresh machine lacks them.
set -euo pipefail
need=()
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v g++ >/dev/null 2>&1 || need+=(g++)
command -v make >/dev/null 2>&1 || need+=(make)
# The installed-interface test builds a C program against the installed header.
command -v cc >/dev/null 2>&1 || need+=(gcc)
if [ "${1:-}" = "--tests" ] && [ ! -f /usr/include/gtest/gtest.h ]; then
  need+=(libgtest-dev libgmock-dev)
fi
if [ ${#need[@]} -gt 0 ]; then
  echo "installing: ${need[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi

# The tests of number output under a comma locale need one installed; generate
# de_DE.UTF-8 where this machine can (those tests skip themselves otherwise).
if [ "${1:-}" = "--tests" ] && ! locale -a 2>/dev/null | grep -qiE '^(de_DE|fr_FR)\.utf-?8$'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  if [ ! -f /usr/share/i18n/locales/de_DE ]; then
    ( $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq locales ) >/dev/null 2>&1 || true
  fi
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 || echo "note: no comma locale could be generated; its tests will skip"
fi
