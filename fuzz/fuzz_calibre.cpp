// calibre's CSV catalog.
#include "fuzz/fuzzimport.h"
#include "transfer/calibre.h"

QS_FUZZ_READER(Calibre::read)
