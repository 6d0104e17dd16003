#pragma once
// Opens links in the system browser.

#include "engine/platform/Platform.h"

namespace platform {

class SdlUrlOpener : public engine::UrlOpener {
public:
    bool openUrl(const std::string& url) override;
};

} // namespace platform
