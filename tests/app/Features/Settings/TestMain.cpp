/*
 * Expands the shared macro that sets up this Qt test program.
 */
#include "app/QtTestApp.h"

OXBEAM_QT_TEST_APP()
