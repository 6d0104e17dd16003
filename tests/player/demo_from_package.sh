#!/bin/sh
# The demo played from the built application package's assets alone (the
# player reads the package's assets/ folder through the zip source; the
# asset directory the build would fall back to is hidden) gives the same
# transcript and the same shots as the demo played from the asset tree.
#
#   demo_from_package.sh PLAYER ASSETS PACKAGE WORKDIR
set -u
player=$1 assets=$2 package=$3 work=$4
rm -rf "$work"
mkdir -p "$work/empty"
cd "$work" || exit 1

demo() {
    out=$(HALVARD_ASSETS="$work/empty" "$player" --headless --demo --assets "$1" 2> "$2.err") || {
        echo "FAIL demo from $1 exited with $?"
        cat "$2.err"
        exit 1
    }
    mv "${out##* }" "$2"
}
demo "$assets" tree
demo "$package" package

failures=0
if [ -s package.err ]; then
    echo "FAIL warnings playing from the package:"
    cat package.err
    failures=1
fi
cmp -s tree/transcript.txt package/transcript.txt || {
    echo "FAIL the transcripts differ"
    diff tree/transcript.txt package/transcript.txt | head -20
    failures=1
}
shots=$(ls tree/shots | wc -l)
[ "$shots" -gt 0 ] || { echo "FAIL no shots"; failures=1; }
for shot in tree/shots/*; do
    cmp -s "$shot" "package/shots/${shot##*/}" || {
        echo "FAIL shot ${shot##*/} differs"
        failures=1
    }
done
echo "$shots shots compared"
exit $failures
