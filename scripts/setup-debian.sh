#!/usr/bin/env bash
# Installs the Debian 12 packages Solvanta needs to build, test and run.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
    g++ cmake ninja-build pkg-config \
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev \
    qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates \
    qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml-workerscript \
    qml6-module-qtquick-shapes qml6-module-qtqml-models qml6-module-qttest libqt6quicktest6 \
    libqt6sql6-sqlite libqt6sql6-psql libqt6svg6 qcoro-qt6-dev fonts-material-design-icons-iconfont \
    postgresql haproxy curl \
    libbenchmark-dev xvfb xauth ccache clang-format \
    dpkg-dev file lintian desktop-file-utils appstream librsvg2-bin > /dev/null
