#ifndef QUILLSTACK_BENCH_ISBNIMPORT_H
#define QUILLSTACK_BENCH_ISBNIMPORT_H

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace bench {

// quillstack-data run to its end: false when it fails; its peak memory in kB.
using DataToolRun = std::function<bool(const std::vector<std::string> &arguments, long *peakKb)>;

// What a list of ISBNs looked up in Open Library cost, against what its rate
// limit alone requires, and against a JSON import of the same books.
struct IsbnImportCost {
    double ms = -1;      // the whole import, from the command to the books on disk
    double floorMs = -1; // the requests it needs, at Open Library's 3 a second
    int requests = 0;
    long peakKb = 0;
    long jsonPeakKb = 0; // the same books imported from the export's JSON
    QString error;
};

// Imports `isbns` ISBNs, each once, from a cold cache into a new catalogue,
// with Open Library replayed on 127.0.0.1 answering at once with books in its
// shape: Polish titles, a few authors (dozens for some), subjects, publishers
// and the fields the catalogue has no place for. The median of `reps` runs.
IsbnImportCost measureIsbnImport(int isbns, int reps, const DataToolRun &run);

} // namespace bench

#endif // QUILLSTACK_BENCH_ISBNIMPORT_H
