// The spreadsheet file this program writes and reads.
#include "fuzz/fuzzimport.h"
#include "transfer/tablefiles.h"

QS_FUZZ_READER(TableFiles::readCsv)
