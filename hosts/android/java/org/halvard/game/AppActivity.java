package org.halvard.game;

import android.app.Activity;
import android.content.Context;
import android.content.Intent;
import android.hardware.Sensor;
import android.hardware.SensorEvent;
import android.hardware.SensorEventListener;
import android.hardware.SensorManager;
import android.os.Bundle;
import android.view.View;
import android.view.ViewGroup;
import android.webkit.WebView;
import android.webkit.WebViewClient;
import android.widget.FrameLayout;
import android.widget.Toast;

/**
 * The host activity: loads the native library, gives it the GL surface, the
 * lifecycle, touches and the back key, and does what the game asks of its
 * host (sharing, a web page, the notice of a failed save, pinch-outs, the
 * accelerometer). The game runs on the surface's GL thread; the methods the
 * library calls come from there and hand their screens to the UI thread.
 */
public class AppActivity extends Activity implements SensorEventListener {
    private static final int SHARE_REQUEST = 1;
    /** What an empty address opens: the host's own page. */
    /** Earth's gravity in m/s²: the accelerometer's unit over the game's (g). */
    private static final float STANDARD_GRAVITY = 9.81f;
    private static final String OWN_PAGE = "<html><body><h1>halvard</h1></body></html>";

    /** The activity shown now; what the library's instance calls go to. */
    private static volatile AppActivity current;
    /** The game is made once a process: a re-created activity finds it made. */
    private static boolean gameMade;

    private GameSurface surface;
    private FrameLayout layout;
    private WebView page;
    /** The game listens to the accelerometer (switched from the GL thread). */
    private volatile boolean accelerometerWanted;
    private boolean accelerometerOn;
    private boolean resumed;

    // The library's entries, all called on the GL thread.
    static native void gameCreate(String dataDirectory);
    static native void gameSurfaceCreated();
    static native void gameSurfaceChanged(int width, int height);
    /** Plays one frame; true when it was drawn and is to be presented. */
    static native boolean gameFrame();
    /** Before the surface presents: the drawn frame is in the back buffer, or is drawn now. */
    static native void gamePresentFrame();
    /** Phase 0 began, 1 moved, 2 ended, 3 cancelled; positions in pixels from the top left. */
    static native void gameTouches(int phase, int[] ids, float[] xs, float[] ys);
    /** One accelerometer sample in g, on the portrait axes. */
    static native void gameAcceleration(float x, float y, float z);
    static native void gamePause();
    static native void gameResume();
    static native void gameDestroy();
    /** Closes the open panel or view; false when there was none. */
    static native boolean gameBack();
    /** The share the game asked for was posted. */
    native void hintUnlock();

    @Override
    protected void onCreate(Bundle saved) {
        super.onCreate(saved);
        current = this;
        surface = new GameSurface(this);
        layout = new FrameLayout(this);
        layout.addView(surface);
        setContentView(layout);
        if (!gameMade) {
            gameMade = true;
            System.loadLibrary("halvard_jni");
            final String dataDirectory = getFilesDir().getAbsolutePath();
            surface.onGameThread(new Runnable() {
                @Override
                public void run() {
                    gameCreate(dataDirectory);
                }
            });
        }
    }

    @Override
    protected void onPause() {
        super.onPause();
        resumed = false;
        switchAccelerometer();
        surface.stopTicks();
        surface.onGameThread(new Runnable() {
            @Override
            public void run() {
                gamePause();
            }
        });
        surface.onPause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        current = this;
        surface.onResume();
        surface.onGameThread(new Runnable() {
            @Override
            public void run() {
                gameResume();
            }
        });
        surface.startTicks();
        resumed = true;
        switchAccelerometer();
    }

    @Override
    protected void onDestroy() {
        if (isFinishing()) {
            surface.onGameThread(new Runnable() {
                @Override
                public void run() {
                    gameDestroy();
                }
            });
        }
        if (current == this) current = null;
        super.onDestroy();
    }

    /** The web page closes first; then the game's open panel or view; else the game goes to the background. */
    @Override
    public void onBackPressed() {
        if (page != null) {
            closePage();
            return;
        }
        surface.onGameThread(new Runnable() {
            @Override
            public void run() {
                if (gameBack()) return;
                runOnUiThread(new Runnable() {
                    @Override
                    public void run() {
                        moveTaskToBack(true);
                    }
                });
            }
        });
    }

    @Override
    protected void onActivityResult(int request, int result, Intent data) {
        super.onActivityResult(request, result, data);
        // The share screen does not tell whether the text was posted: coming
        // back from it counts as shared.
        if (request != SHARE_REQUEST) return;
        surface.onGameThread(new Runnable() {
            @Override
            public void run() {
                hintUnlock();
            }
        });
    }

    // What the library calls (hosts/jni/JniHostMethods.h lists the names and
    // signatures), on the GL thread.

    /** The object the instance calls below go to. */
    public static Object initEnv() {
        return current;
    }

    public void twitter(final String text) {
        runOnUiThread(new Runnable() {
            @Override
            public void run() {
                Intent send = new Intent(Intent.ACTION_SEND);
                send.setType("text/plain");
                send.putExtra(Intent.EXTRA_TEXT, text);
                startActivityForResult(Intent.createChooser(send, null), SHARE_REQUEST);
            }
        });
    }

    /** The empty address opens the host's own page. */
    public void openWebView(final String url) {
        runOnUiThread(new Runnable() {
            @Override
            public void run() {
                if (page == null) {
                    page = new WebView(AppActivity.this);
                    page.setWebViewClient(new WebViewClient());
                    layout.addView(page, new FrameLayout.LayoutParams(ViewGroup.LayoutParams.MATCH_PARENT,
                                                                      ViewGroup.LayoutParams.MATCH_PARENT));
                }
                page.setVisibility(View.VISIBLE);
                if (url.isEmpty()) {
                    page.loadData(OWN_PAGE, "text/html", "utf-8");
                } else {
                    page.loadUrl(url);
                }
            }
        });
    }

    /** Saving stopped working: the notice (from the game's text table) is shown; the game plays on. */
    public void saveFailed(final String notice) {
        runOnUiThread(new Runnable() {
            @Override
            public void run() {
                Toast.makeText(AppActivity.this, notice, Toast.LENGTH_LONG).show();
            }
        });
    }

    /** The game listens to acceleration (true) or no longer does. */
    public void accelerometer(boolean on) {
        accelerometerWanted = on;
        runOnUiThread(new Runnable() {
            @Override
            public void run() {
                switchAccelerometer();
            }
        });
    }

    /** A sample in m/s² goes to the game in g. */
    @Override
    public void onSensorChanged(SensorEvent event) {
        final float x = event.values[0] / STANDARD_GRAVITY;
        final float y = event.values[1] / STANDARD_GRAVITY;
        final float z = event.values[2] / STANDARD_GRAVITY;
        surface.onGameThread(new Runnable() {
            @Override
            public void run() {
                gameAcceleration(x, y, z);
            }
        });
    }

    @Override
    public void onAccuracyChanged(Sensor sensor, int accuracy) {}

    public void clrPinchOut() {
        surface.clearPinchOuts();
    }

    /** The pinch-outs seen since the last clearing, or -1 for none. */
    public static int isPinchOut() {
        AppActivity activity = current;
        int seen = activity == null ? 0 : activity.surface.pinchOuts();
        return seen > 0 ? seen : -1;
    }

    /** The sensor is on while the game listens and the activity is resumed (on the UI thread). */
    private void switchAccelerometer() {
        boolean on = accelerometerWanted && resumed;
        if (on == accelerometerOn) return;
        SensorManager sensors = (SensorManager) getSystemService(Context.SENSOR_SERVICE);
        if (sensors == null) return;
        if (on) {
            Sensor sensor = sensors.getDefaultSensor(Sensor.TYPE_ACCELEROMETER);
            if (sensor == null) return;
            sensors.registerListener(this, sensor, SensorManager.SENSOR_DELAY_GAME);
        } else {
            sensors.unregisterListener(this);
        }
        accelerometerOn = on;
    }

    private void closePage() {
        layout.removeView(page);
        page.destroy();
        page = null;
    }
}
