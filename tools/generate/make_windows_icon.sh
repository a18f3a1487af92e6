#!/usr/bin/env bash
# Makes packaging/windows/velmora.ico, the Windows program's icon, from the icon the program
# draws: PNG images of 32 to 256 pixels in one .ico file. Run it after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/build/setup.sh release export_icon
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes=(256 128 64 48 32)
for size in "${sizes[@]}"; do
    QT_QPA_PLATFORM=offscreen build/release/tools/generate/export_icon "$size" "$work/$size.png"
done
python3 - packaging/windows/velmora.ico "${sizes[@]/#/$work/}" <<'PYTHON'
import struct
import sys

output, images = sys.argv[1], [open(f"{name}.png", "rb").read() for name in sys.argv[2:]]
sizes = [struct.unpack(">II", png[16:24]) for png in images]
offset = 6 + 16 * len(images)
directory = b""
for (width, height), png in zip(sizes, images):
    # 0 stands for 256 in the directory.
    directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(png), offset)
    offset += len(png)
with open(output, "wb") as ico:
    ico.write(struct.pack("<HHH", 0, 1, len(images)) + directory + b"".join(images))
PYTHON
echo "wrote packaging/windows/velmora.ico"
