#include "charting/foncbase.h"

// Placeholder until the number texts land.
