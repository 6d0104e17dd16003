#pragma once
// An SQLite file system over the default one that counts every operation that
// changes what is on disk (open, write, truncate, sync, delete) and kills the
// process with SIGKILL just before operation number killAt (0 = the first).
// Between two such operations nothing reaches the disk, so killing before
// each of them in turn reaches every state a kill at any moment can leave.

#include <cstdint>

namespace KillingVfs {

constexpr int64_t kNever = -1;

// Makes the counting file system the default one for every later open.
void install(int64_t killAt);

// Operations counted since install().
int64_t operations();

} // namespace KillingVfs
