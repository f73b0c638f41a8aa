// The library export of Goodreads.
#include "fuzz/fuzzimport.h"
#include "transfer/tablefiles.h"

QS_FUZZ_READER(TableFiles::readGoodreads)
