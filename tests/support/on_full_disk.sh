#!/bin/sh
# Runs a test program with a full disk at hand: a 24 KiB file system of its own (tmpfs), in a
# mount namespace of its own so that nothing else sees it, named by VELMORA_FULL_DISK. Mounting
# needs root (CI is); where it cannot be done, says why and exits 77, which ctest counts as
# skipped.
# Usage: on_full_disk.sh PROGRAM [ARGUMENT...]
folder=$(mktemp -d) || exit 1
trap 'rmdir "$folder"' EXIT
unshare --mount --propagation private -- sh -c '
    if ! mount -t tmpfs -o size=24k velmora-full-disk "$1"; then
        echo "skipped: a small file system cannot be mounted here (needs root)"
        exit 77
    fi
    folder=$1
    shift
    VELMORA_FULL_DISK=$folder "$@"
' sh "$folder" "$@"
code=$?
if [ $code -ne 0 ] && [ $code -ne 77 ] && ! unshare --mount true 2>/dev/null; then
    echo "skipped: no mount namespace can be made here (needs root)"
    exit 77
fi
exit $code
