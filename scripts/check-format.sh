#!/usr/bin/env bash
# Fails when a C++ file of ours is not as clang-format (the root .clang-format) writes it.
#   scripts/check-format.sh          check
#   scripts/check-format.sh --fix    rewrite the files in place
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(--dry-run --Werror)
if [ "${1:-}" = "--fix" ]; then mode=(-i); fi
find app src service tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -n 50 -P 2 clang-format --style=file "${mode[@]}"
