#pragma once
// A push button: normal, pressed and disabled pictures (pressed and disabled
// fall back to the normal one), an optional zoom while pressed, an optional
// nine-slice mode in which the pictures stretch to the content size. It
// reports ENDED only when the finger is lifted over it.

#include "engine/ui/Widget.h"

#include <string>

namespace engine::ui {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init() override;

    // An empty name leaves that picture out.
    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled = "");
    void loadTextureNormal(const std::string& file);
    void loadTexturePressed(const std::string& file);
    void loadTextureDisabled(const std::string& file);
    const std::string& getNormalFile() const { return files_[NORMAL]; }

    // Off: the content size is the normal picture's. On: the pictures are
    // nine-slice sprites stretched to the content size (which starts as the
    // normal picture's size).
    void setNineSlice(bool enabled);

    // Zoom on press: the button grows by the zoom scale (0.1 = 10 %) while
    // a touch holds it.
    void setZoomOnPress(bool enabled) { zoomOnPress_ = enabled; }

    void setContentSize(const Size& size) override;
    void setEnabled(bool enabled) override;

protected:
    void onPressStateChanged() override;

private:
    enum Slot { NORMAL, PRESSED, DISABLED };
    void loadPicture(Slot slot, const std::string& file);
    void layoutPictures();
    void showState();

    std::string files_[3];
    Node* pictures_[3] = {};
    bool nineSlice_ = false;
    bool zoomOnPress_ = false;
    float zoomScale_ = 0.1f;
    bool zoomed_ = false;
    float baseScaleX_ = 1, baseScaleY_ = 1;
};

} // namespace engine::ui
