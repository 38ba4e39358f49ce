// Clearing what the toolkit's own code leaves behind in the processor, which slows the program's
// floating-point code that follows several times over.
#pragma once

namespace caloriva {

// Glyph blitting leaves the MMX state set: every 80-bit computation after it (the exact
// value-to-pixel mappings) runs several times slower until it is cleared. Vector code of the
// toolkit and the C library leaves the upper halves of the wide vector registers in use: every
// plain SSE instruction after it (all of the program's double arithmetic) then waits on them, six
// times slower on the processors measured, until they are zeroed. Both are cheap to clear.
void ClearProcessorState();

}  // namespace caloriva
