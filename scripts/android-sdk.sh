#!/bin/sh
# Fetches the Android API (android.jar of API 23) and the dexer, which
# Debian 12 does not have, from Debian 11's packages, checks them against the
# checksums pinned here and unpacks them into build-android/sdk/.
# The packages come through an apt configuration of its own under
# build-android/apt/ (its sources list, state and cache; the archive's
# address is the one the system's own apt sources name, its keys the
# system's Debian keyring); the system's apt state is not touched.
# Usage: scripts/android-sdk.sh   (quick when the packages are unpacked)
set -e
cd "$(dirname "$0")/.."
root="$PWD/build-android"
sdk="$root/sdk"

# name version sha256 of the .deb
PINNED="libandroid-23-java 6.0.1+r72-6 8af1b6df556971dda0a6da3536ea526a838e0c363afcdd454213d8bce94793e3
dalvik-exchange 10.0.0+r36-1 8fc128db7c27253d963eb9b33de79b197162a4749d2ba69019b2fd0664cbd7fe"

fail() {
    echo "android-sdk: $*" >&2
    exit 1
}

[ -f "$sdk/.complete" ] && exit 0

sources=/etc/apt/sources.list.d/debian.sources
archive=""
[ -f "$sources" ] && archive=$(awk '/^URIs:/ { print $2; exit }' "$sources")
[ -z "$archive" ] && [ -f /etc/apt/sources.list ] &&
    archive=$(awk '$1 == "deb" && $0 !~ /security/ { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:/) { print $i; exit } }' \
        /etc/apt/sources.list)
[ -n "$archive" ] || fail "no Debian archive address in the system's apt sources"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
[ -f "$keyring" ] || fail "no Debian keyring ($keyring)"

apt="$root/apt"
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$root/debs"
: > "$apt/status"
echo "deb [signed-by=$keyring] $archive bullseye main" > "$apt/sources.list"
cat > "$apt/apt.conf" <<CONF
Dir::State "$apt";
Dir::State::Lists "$apt/lists";
Dir::State::status "$apt/status";
Dir::Cache "$apt/cache";
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "/nonexistent";
APT::Sandbox::User "root";
CONF
export APT_CONFIG="$apt/apt.conf"
apt-get update -q > "$apt/update.log" 2>&1 || fail "cannot read Debian 11's package lists from $archive (see $apt/update.log)"

rm -rf "$sdk"
mkdir -p "$sdk"
echo "$PINNED" | while read -r name version sum; do
    deb="$root/debs/${name}_${version}_all.deb"
    if [ ! -f "$deb" ]; then
        (cd "$root/debs" && apt-get download -q "$name=$version" > /dev/null 2>&1) ||
            fail "cannot download $name $version from Debian 11"
    fi
    echo "$sum  $deb" | sha256sum -c --quiet - || {
        rm -f "$deb"
        fail "$name $version does not have the pinned checksum"
    }
    dpkg -x "$deb" "$sdk"
done
touch "$sdk/.complete"
echo "android-sdk: android.jar and the dexer unpacked in $sdk"
