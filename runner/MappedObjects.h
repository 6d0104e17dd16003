#pragma once
// How many shared objects the process has mapped (every library the dynamic
// loader brought in, the loader and the kernel's vDSO among them; the
// executable itself not), so a start can be checked for what it loads.

#include <string>

namespace runner {

int mappedSharedObjects();
// When the process ends, FILE gets a line with the count then.
void reportMappedObjectsAtExit(const std::string& file);

} // namespace runner
