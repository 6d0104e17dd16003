#!/bin/sh
# Packs the Android application: the manifest, the activity's classes dexed,
# the asset tree under assets/ and the arm64 library under lib/arm64-v8a/,
# aligned, signed with a throwaway key made here and verified.
#   package_apk.sh SDK CLASSES LIBRARY STRIP ASSETS MANIFEST WORK APK
# The native library is stored compressed: this zipalign aligns stored
# libraries to 4 KB pages only, and phones with 16 KB pages need more.
set -e
sdk=$1 classes=$2 library=$3 strip=$4 assets=$5 manifest=$6 work=$7 apk=$8
android_jar="$sdk/usr/lib/android-sdk/platforms/android-23/android.jar"
dx_jar="$sdk/usr/share/java/com.android.dx.jar"

rm -rf "$work"
mkdir -p "$work/lib/arm64-v8a"
java -cp "$dx_jar" com.android.dx.command.Main --dex --min-sdk-version=23 --output="$work/classes.dex" "$classes"
"$strip" --strip-debug -o "$work/lib/arm64-v8a/libhalvard_jni.so" "$library"

aapt package -f -M "$manifest" -I "$android_jar" -A "$assets" -F "$work/unaligned.apk" > /dev/null
(cd "$work" && aapt add unaligned.apk classes.dex lib/arm64-v8a/libhalvard_jni.so > /dev/null)
zipalign -f 4 "$work/unaligned.apk" "$work/aligned.apk"

keytool -genkeypair -keystore "$work/throwaway.jks" -storepass throwaway -keypass throwaway -alias halvard \
    -keyalg RSA -keysize 2048 -validity 1 -dname "CN=halvard build" > /dev/null 2>&1
apksigner sign --ks "$work/throwaway.jks" --ks-pass pass:throwaway --ks-key-alias halvard \
    --out "$apk" "$work/aligned.apk"
apksigner verify "$apk"
