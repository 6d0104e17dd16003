/*
 * Keeps one decoder factory for the whole process, built on first use so that static initialisers
 * elsewhere may install one.
 */
#include "engine/ui/VideoDecoder.h"

namespace engine::ui {

namespace {
VideoDecoder::Factory& factory() {
    static VideoDecoder::Factory f;
    return f;
}
} // namespace

void VideoDecoder::setFactory(Factory f) {
    factory() = std::move(f);
}

std::unique_ptr<VideoDecoder> VideoDecoder::make() {
    return factory() ? factory()() : nullptr;
}

} // namespace engine::ui
