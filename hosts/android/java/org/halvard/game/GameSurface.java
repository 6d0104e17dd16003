package org.halvard.game;

import android.content.Context;
import android.opengl.GLSurfaceView;
import android.view.Choreographer;
import android.view.MotionEvent;
import android.view.ScaleGestureDetector;

import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;

import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * The game's GL surface. Its GL thread is the engine's main thread: the
 * surface's life and every frame run there, and whatever else reaches the
 * game (touches, the lifecycle, the back key, a share's success) is queued
 * onto it with {@link #onGameThread}. Pinch-outs are seen here, on the UI
 * thread, and read by the game through the activity.
 *
 * Frames are rendered on demand: the surface renders only when asked. While
 * resumed, every display refresh (the choreographer's vsync, on the UI
 * thread) queues one tick onto the GL thread, which plays the game's frame
 * (its actions, timers and updates keep their timing) and asks for a render
 * only when the frame was drawn; the render presents it. A tick is queued
 * only when the last one has run, so a slow frame skips refreshes instead of
 * piling them up. When the system renders by itself (a new or resized
 * surface), the library draws the frame first. Nothing ticks while paused.
 */
final class GameSurface extends GLSurfaceView {
    /** How much farther apart the fingers must end for a pinch-out. */
    private static final float PINCH_OUT_SPREAD = 1.2f;
    /** Pinch-outs since the game last cleared them; read from the game's thread. */
    private final AtomicInteger pinchOuts = new AtomicInteger();
    private final ScaleGestureDetector pinch;
    /** A tick waits on the GL thread. */
    private final AtomicBoolean tickQueued = new AtomicBoolean();
    private boolean ticking;
    private final Runnable tick = new Runnable() {
        @Override
        public void run() {
            tickQueued.set(false);
            if (AppActivity.gameFrame()) requestRender();
        }
    };
    private final Choreographer.FrameCallback refresh = new Choreographer.FrameCallback() {
        @Override
        public void doFrame(long frameTimeNanos) {
            if (!ticking) return;
            if (tickQueued.compareAndSet(false, true)) queueEvent(tick);
            Choreographer.getInstance().postFrameCallback(this);
        }
    };

    GameSurface(Context context) {
        super(context);
        setEGLContextClientVersion(2);
        // The context is kept over a pause where the device allows it; the
        // renderer uploads its textures again when it is not.
        setPreserveEGLContextOnPause(true);
        setRenderer(new Renderer() {
            @Override
            public void onSurfaceCreated(GL10 unused, EGLConfig config) {
                AppActivity.gameSurfaceCreated();
            }

            @Override
            public void onSurfaceChanged(GL10 unused, int width, int height) {
                AppActivity.gameSurfaceChanged(width, height);
            }

            @Override
            public void onDrawFrame(GL10 unused) {
                AppActivity.gamePresentFrame();
            }
        });
        setRenderMode(RENDERMODE_WHEN_DIRTY);
        // A pinch-out: the fingers end a gesture farther apart than they began.
        pinch = new ScaleGestureDetector(context, new ScaleGestureDetector.SimpleOnScaleGestureListener() {
            private float spread;

            @Override
            public boolean onScaleBegin(ScaleGestureDetector detector) {
                spread = 1.0f;
                return true;
            }

            @Override
            public boolean onScale(ScaleGestureDetector detector) {
                spread *= detector.getScaleFactor();
                return true;
            }

            @Override
            public void onScaleEnd(ScaleGestureDetector detector) {
                if (spread > PINCH_OUT_SPREAD) pinchOuts.incrementAndGet();
            }
        });
    }

    void onGameThread(Runnable r) {
        queueEvent(r);
    }

    /** Starts the ticks (on the UI thread, once resumed). */
    void startTicks() {
        if (ticking) return;
        ticking = true;
        Choreographer.getInstance().postFrameCallback(refresh);
    }

    /** Stops the ticks (on the UI thread, before pausing). */
    void stopTicks() {
        ticking = false;
        Choreographer.getInstance().removeFrameCallback(refresh);
    }

    int pinchOuts() {
        return pinchOuts.get();
    }

    void clearPinchOuts() {
        pinchOuts.set(0);
    }

    /** Every pointer that changed goes to the game with its id, in pixels from the top left. */
    @Override
    public boolean onTouchEvent(MotionEvent event) {
        pinch.onTouchEvent(event);
        final int action = event.getActionMasked();
        final int count = event.getPointerCount();
        final int[] ids;
        final float[] xs;
        final float[] ys;
        if (action == MotionEvent.ACTION_MOVE || action == MotionEvent.ACTION_CANCEL) {
            ids = new int[count];
            xs = new float[count];
            ys = new float[count];
            for (int i = 0; i < count; i++) {
                ids[i] = event.getPointerId(i);
                xs[i] = event.getX(i);
                ys[i] = event.getY(i);
            }
        } else {
            int i = event.getActionIndex();
            ids = new int[] {event.getPointerId(i)};
            xs = new float[] {event.getX(i)};
            ys = new float[] {event.getY(i)};
        }
        final int phase = touchPhase(action);
        if (phase < 0) return true;
        onGameThread(new Runnable() {
            @Override
            public void run() {
                AppActivity.gameTouches(phase, ids, xs, ys);
            }
        });
        return true;
    }

    /** The phase the game knows: 0 began, 1 moved, 2 ended, 3 cancelled; -1 for others. */
    private static int touchPhase(int action) {
        switch (action) {
        case MotionEvent.ACTION_DOWN:
        case MotionEvent.ACTION_POINTER_DOWN:
            return 0;
        case MotionEvent.ACTION_MOVE:
            return 1;
        case MotionEvent.ACTION_UP:
        case MotionEvent.ACTION_POINTER_UP:
            return 2;
        case MotionEvent.ACTION_CANCEL:
            return 3;
        default:
            return -1;
        }
    }
}
