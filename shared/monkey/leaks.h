#pragma once

namespace monkey {

// Whether memory that nothing points to any more was found (and reported) now; always
// false without the leak checker.
bool leaked();

}  // namespace monkey
