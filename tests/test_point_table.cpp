// placeholder
#include "charting/point_table.h"
