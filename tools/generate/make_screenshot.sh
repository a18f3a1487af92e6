#!/usr/bin/env bash
# Remakes the README's pictures in docs/: the main window (screenshot.png), the Triangle window
# (triangle.png), the Plot window (plot.png), the Tree window (tree.png), Find side by a perimeter
# (find-side.png), Check yourself (check.png), the Save page dialog (save-page.png) and the
# worksheet it saves (handout.png and answers.png, from its PDF), drawn on a virtual X display;
# then the same windows in each language the program speaks, in docs/languages/LL/.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/build/setup.sh release
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" build/release/tools/generate/screenshot "$work"
cp "$work"/screenshot.png "$work"/triangle.png "$work"/plot.png "$work"/tree.png \
    "$work"/find-side.png "$work"/check.png "$work"/save-page.png docs/
pdftoppm -r 40 -png -f 1 -l 1 -singlefile "$work/handout.pdf" docs/handout
pdftoppm -r 40 -png -f 2 -l 2 -singlefile "$work/handout.pdf" docs/answers
echo "wrote docs/screenshot.png, triangle.png, plot.png, tree.png, find-side.png, check.png," \
    "save-page.png, handout.png and answers.png"
for file in translations/velmora_*.ts; do
    language=${file#translations/velmora_}
    language=${language%.ts}
    mkdir -p "$work/$language" "docs/languages/$language"
    xvfb-run -a -s "-screen 0 1280x1024x24" build/release/tools/generate/screenshot \
        "$work/$language" "$language"
    cp "$work/$language"/*.png "docs/languages/$language/"
    echo "wrote docs/languages/$language/"
done
