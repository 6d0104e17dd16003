package org.halvard.game;

import java.io.File;
import java.nio.file.Files;
import java.nio.charset.StandardCharsets;
import java.util.List;

// Plays the phone's part on the library's entries as the activity and its GL
// surface would, on one thread standing in for the GL thread: an offscreen
// context of a phone's size as the surface, a tick every 16 ms that presents
// only what was drawn, a tap on the title's help button at the place the
// title's table gives, the back key, a pause with the context lost, and a
// destroyed activity followed by a new one in the same process.
// Usage: java -cp <jar> org.halvard.game.PhoneRun <library path> <data directory>
public class PhoneRun {
    static native void usePictures();
    // "" when the offscreen context was made and is current.
    static native String makeSurface(int width, int height);
    static native boolean loseContext();
    static native int textureCount();
    static native int pixel(int x, int y);
    static native long playedFrames();
    static native long runningScene();
    static native boolean helpShown();
    static native float[] titleButton(int tag);
    static native void listenToAcceleration(boolean on);
    static native void changeSetting(String key, int value);

    static final int WIDTH = 1080, HEIGHT = 1920;
    static final int HELP_BUTTON = 15;
    static final int BEGAN = 0, ENDED = 2;

    static int failures;
    // Frames presented (swapped) since the last count.
    static int presented;

    static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) failures++;
    }

    // One display refresh: the tick plays the frame and, when it was drawn,
    // asks for the render that presents it.
    static boolean tick() throws InterruptedException {
        Thread.sleep(16);
        boolean drawn = AppActivity.gameFrame();
        if (drawn) {
            AppActivity.gamePresentFrame();
            presented++;
        }
        return drawn;
    }

    static int ticks(int count) throws InterruptedException {
        presented = 0;
        for (int i = 0; i < count; i++) tick();
        return presented;
    }

    static String read(File file) throws java.io.IOException {
        return new String(Files.readAllBytes(file.toPath()), StandardCharsets.UTF_8);
    }

    static void tap(float[] at) {
        int[] ids = {3};
        float[] xs = {at[0]};
        float[] ys = {at[1]};
        AppActivity.gameTouches(BEGAN, ids, xs, ys);
        AppActivity.gameTouches(ENDED, ids, xs, ys);
    }

    // The surface the system gives: made, sized, and rendered once by itself.
    static void newSurface() {
        AppActivity.gameSurfaceCreated();
        AppActivity.gameSurfaceChanged(WIDTH, HEIGHT);
        AppActivity.gamePresentFrame();
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        File data = new File(args[1]);
        AppActivity activity = new AppActivity();
        AppActivity.current = activity;
        usePictures();
        String surface = makeSurface(WIDTH, HEIGHT);
        if (!surface.isEmpty()) {
            System.out.println("skipped: no offscreen OpenGL ES 2 context: " + surface);
            System.exit(0);
        }

        AppActivity.gameCreate(data.getPath());
        AppActivity.gameResume();
        newSurface();
        check(tick(), "the first frame on the surface is drawn");
        int centre = pixel(WIDTH / 2, HEIGHT / 2);
        check(centre != -1 && (centre & 0xffffff00) != 0, "the title is on the surface");
        check(textureCount() > 0, "the title's pictures are uploaded");
        ticks(180);
        check(ticks(30) == 0, "a still title presents nothing: " + presented + " of 30 frames");
        long played = playedFrames();
        ticks(10);
        check(playedFrames() == played + 10, "the frames are played all the same");

        tap(titleButton(HELP_BUTTON));
        check(ticks(1) == 1, "a tap on the help button draws the next frame");
        check(helpShown(), "the help pages are open");
        ticks(60);
        check(AppActivity.gameBack(), "the back key closes the help pages");
        ticks(60);
        check(!helpShown(), "the help pages are closed");
        check(!AppActivity.gameBack(), "the back key on the title answers false: the host goes to the background");

        listenToAcceleration(true);
        listenToAcceleration(false);
        check(activity.accelerometerSwitches.equals(List.of(true, false)),
              "the accelerometer is on while something listens: " + activity.accelerometerSwitches);

        // A frame's save keeps a changed setting in the database; the pause
        // writes the settings file and forces it to disk.
        File settings = new File(data, "settings.plist");
        changeSetting("phoneRunMark", 4711);
        ticks(1);
        check(!settings.exists() || !read(settings).contains("phoneRunMark"), "a frame leaves the settings file");
        AppActivity.gamePause();
        check(settings.isFile() && read(settings).contains("phoneRunMark"), "the pause saved the settings file");
        played = playedFrames();
        check(ticks(20) == 0 && playedFrames() == played, "nothing plays while paused");

        check(loseContext(), "the context is lost and made again");
        AppActivity.gameResume();
        AppActivity.gameSurfaceCreated();
        check(textureCount() == 0, "the new surface forgets the lost context's uploads");
        AppActivity.gameSurfaceChanged(WIDTH, HEIGHT);
        AppActivity.gamePresentFrame();
        check(pixel(WIDTH / 2, HEIGHT / 2) == centre,
              "the surface's own render after the lost context shows a drawn title, not an undrawn buffer");
        check(textureCount() > 0, "the pictures are uploaded again in the new context");
        check(tick(), "the first frame after the resume is drawn");
        check(pixel(WIDTH / 2, HEIGHT / 2) == centre, "the title looks as before the pause");

        long scene = runningScene();
        AppActivity.gamePause();
        AppActivity.gameDestroy();
        check(!tick(), "a destroyed activity plays no frame");
        // The process lives on: a new activity finds the game made (and a
        // create call that came anyway makes no second one).
        AppActivity.gameCreate(data.getPath());
        AppActivity.gameResume();
        newSurface();
        check(tick(), "the new activity's first frame is drawn");
        check(runningScene() == scene, "the new activity runs the same game, not a second one");
        check(pixel(WIDTH / 2, HEIGHT / 2) == centre, "the new activity shows the title");
        AppActivity.gamePause();
        AppActivity.gameDestroy();

        System.out.println(failures == 0 ? "all checks passed" : failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
