#ifndef QUILLSTACK_FUZZ_FUZZIMPORT_H
#define QUILLSTACK_FUZZ_FUZZIMPORT_H

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <functional>

#include "catalogue/bookrecord.h"

// What every reader's harness shares: an in-memory catalogue, and one input
// taken the way the import takes a file.
namespace FuzzImport {

using Reader = std::function<Outcome(const QByteArray &data, const BookSink &sink)>;

// Once per process: the application object and the catalogue, with one
// stored book for the duplicate check to meet.
void setUp();

// Reads the input with the reader: each book is checked for duplicates and
// added to the catalogue, inside a transaction that is rolled back after.
// Whatever the reader accepted must come back unchanged from the catalogue
// through the JSON export and reader; a fault must say what it is. A breach
// of either aborts, for libFuzzer to keep the input.
int run(const uint8_t *data, size_t size, const Reader &reader);

} // namespace FuzzImport

// The two entry points of a libFuzzer harness for one reader.
#define QS_FUZZ_READER(reader)                                                                                         \
    extern "C" int LLVMFuzzerInitialize(int *, char ***)                                                               \
    {                                                                                                                  \
        FuzzImport::setUp();                                                                                           \
        return 0;                                                                                                      \
    }                                                                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)                                            \
    {                                                                                                                  \
        return FuzzImport::run(data, size, reader);                                                                    \
    }

#endif // QUILLSTACK_FUZZ_FUZZIMPORT_H
