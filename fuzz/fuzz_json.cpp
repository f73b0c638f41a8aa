// The full-fidelity JSON file.
#include "fuzz/fuzzimport.h"
#include "transfer/jsonformat.h"

QS_FUZZ_READER(JsonBooks::read)
