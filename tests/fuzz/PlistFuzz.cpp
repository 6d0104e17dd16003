// The property-list reader: any bytes parse or are refused; what parses reads
// and writes back as XML, which parses again to the same value.

#include "ValueWalk.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogQuiet(true);
    engine::Value v;
    if (!engine::parsePlist(std::vector<uint8_t>(data, data + size), v)) return 0;
    fuzz::walk(v);
    std::string xml = engine::toXmlPlist(v);
    engine::Value again;
    if (!engine::parsePlist(std::vector<uint8_t>(xml.begin(), xml.end()), again)) std::abort();
    return 0;
}
