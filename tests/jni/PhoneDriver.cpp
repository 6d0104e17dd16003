// The native half of PhoneRun: what the phone has and this machine stands in
// for (an offscreen EGL context for the GL surface, the desktop's picture and
// text backends for the phone's missing ones), and what the test reads back
// (pixels, uploads, the open panel, the title's button places).

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/stage/Screen.h"
#include "engine/stage/Stage.h"
#include "engine/storage/SettingsStore.h"
#include "game/hud/GameHelpLayer.h"
#include "game/title/GameHomeUILayer.h"
#include "hosts/jni/JniText.h"
#include "platform/gles2/Gles2Renderer.h"
#include "platform/gles2/OffscreenGlContext.h"
#include "platform/media/FreeTypeTextRasterizer.h"
#include "platform/media/ImageDecoder.h"

#include <jni.h>

#include <memory>

namespace {

std::unique_ptr<platform::OffscreenGlContext> gSurface;
engine::AccelerationListener* gListener = nullptr;

platform::Gles2Renderer* phoneRenderer() {
    return dynamic_cast<platform::Gles2Renderer*>(&engine::Platform::renderer());
}

bool containsHelp(const engine::Node* node) {
    if (dynamic_cast<const GameHelpLayer*>(node)) return true;
    for (const engine::Node* child : node->getChildren())
        if (containsHelp(child)) return true;
    return false;
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_halvard_game_PhoneRun_usePictures(JNIEnv*, jclass) {
    static auto* images = new platform::ImageDecoder();
    static auto* text = new platform::FreeTypeTextRasterizer();
    engine::Platform::setImageLoader(images);
    engine::Platform::setTextRasterizer(text);
}

JNIEXPORT jstring JNICALL Java_org_halvard_game_PhoneRun_makeSurface(JNIEnv* env, jclass, jint w, jint h) {
    gSurface = std::make_unique<platform::OffscreenGlContext>(w, h);
    return env->NewStringUTF(gSurface->error().c_str());
}

JNIEXPORT jboolean JNICALL Java_org_halvard_game_PhoneRun_loseContext(JNIEnv*, jclass) {
    return gSurface && gSurface->recreate();
}

JNIEXPORT jint JNICALL Java_org_halvard_game_PhoneRun_textureCount(JNIEnv*, jclass) {
    platform::Gles2Renderer* renderer = phoneRenderer();
    return renderer ? jint(renderer->textureCount()) : -1;
}

// The RGBA pixel at (x, y) from the top left of what was drawn, or -1.
JNIEXPORT jint JNICALL Java_org_halvard_game_PhoneRun_pixel(JNIEnv*, jclass, jint x, jint y) {
    platform::Gles2Renderer* renderer = phoneRenderer();
    auto image = renderer ? renderer->readPixels() : nullptr;
    if (!image || x < 0 || y < 0 || x >= image->width || y >= image->height) return -1;
    const uint8_t* p = &image->pixels[(size_t(y) * image->width + x) * 4];
    return jint((uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]);
}

JNIEXPORT jlong JNICALL Java_org_halvard_game_PhoneRun_playedFrames(JNIEnv*, jclass) {
    return jlong(engine::Stage::getInstance()->getTotalFrames());
}

JNIEXPORT jlong JNICALL Java_org_halvard_game_PhoneRun_runningScene(JNIEnv*, jclass) {
    return jlong(reinterpret_cast<intptr_t>(engine::Stage::getInstance()->getRunningScene()));
}

JNIEXPORT jboolean JNICALL Java_org_halvard_game_PhoneRun_helpShown(JNIEnv*, jclass) {
    const engine::Scene* scene = engine::Stage::getInstance()->getRunningScene();
    return scene && containsHelp(scene);
}

// The title's side button of the tag, in surface pixels from the top left.
JNIEXPORT jfloatArray JNICALL Java_org_halvard_game_PhoneRun_titleButton(JNIEnv* env, jclass, jint tag) {
    auto* stage = engine::Stage::getInstance();
    const engine::Size design = stage->getDesignSize();
    for (const PictureButton& button : GameHomeUILayer::sideButtons()) {
        if (button.tag != tag) continue;
        const engine::Vec2 at = stage->getScreen()->convertDesignToFrame(
            {button.position.x * design.width, button.position.y * design.height});
        const jfloat xy[] = {at.x, at.y};
        jfloatArray out = env->NewFloatArray(2);
        env->SetFloatArrayRegion(out, 0, 2, xy);
        return out;
    }
    return nullptr;
}

JNIEXPORT void JNICALL Java_org_halvard_game_PhoneRun_listenToAcceleration(JNIEnv*, jclass, jboolean on) {
    auto* dispatcher = engine::Stage::getInstance()->getEventDispatcher();
    if (on && !gListener) {
        gListener = engine::AccelerationListener::create([](engine::Acceleration*, engine::Event*) {});
        dispatcher->listenAtPriority(gListener, 1);
    } else if (!on && gListener) {
        dispatcher->removeEventListener(gListener);
        gListener = nullptr;
    }
}

JNIEXPORT void JNICALL Java_org_halvard_game_PhoneRun_changeSetting(JNIEnv* env, jclass, jstring key,
                                                                    jint value) {
    engine::SettingsStore::getInstance()->setInteger(hosts::utf8String(env, key), value);
}
}
