// placeholder
#include "tests/simulator_test_support.h"
