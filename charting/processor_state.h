// Clearing what the toolkit's own code leaves behind in the processor, which slows the program's
// floating-point code that follows.
#pragma once

namespace caloriva {

// The toolkit's hashing of a text (QHash<QString, ...>: every label's ink is looked up by its
// text) runs on the wide vector registers and returns with their upper halves still in use.
// Every plain SSE instruction after it, all of the program's double arithmetic, then waits on
// them until they are zeroed; on the AMD EPYC (family 26, model 2) this was measured on, a
// graph's mapping of its values is slower by more than the rest of the graph. Cheap to clear;
// does nothing on a processor without AVX.
void ClearProcessorState();

}  // namespace caloriva
