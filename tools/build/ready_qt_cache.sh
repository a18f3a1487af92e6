#!/usr/bin/env bash
# The part both cross-built Qts share: whether a keyed cache folder of a built Qt is ready, made
# ready from a seed tarball (a ready copy of that folder, used as a cache) when one is given and
# exists. Exits 0 when PREFIX holds a complete Qt, 1 when it has to be built from source.
# Usage: tools/build/ready_qt_cache.sh WHAT PREFIX [SEED_TARBALL]
set -euo pipefail
what=${1:?usage: tools/build/ready_qt_cache.sh WHAT PREFIX [SEED_TARBALL]}
prefix=${2:?usage: tools/build/ready_qt_cache.sh WHAT PREFIX [SEED_TARBALL]}
seed=${3:-}

if [[ -f $prefix/.complete ]]; then
    echo "Static Qt for $what: reusing $prefix" >&2
    exit 0
fi
if [[ -n $seed && -f $seed ]]; then
    echo "Static Qt for $what: unpacking $seed" >&2
    rm -rf "$prefix"
    mkdir -p "$(dirname "$prefix")"
    tar -xJf "$seed" -C "$(dirname "$prefix")"
    if [[ -f $prefix/.complete ]]; then
        exit 0
    fi
    echo "$seed did not hold $(basename "$prefix")/.complete: building from source" >&2
fi
exit 1
