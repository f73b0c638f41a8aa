#ifndef QUILLSTACK_FILEIO_READAHEAD_H
#define QUILLSTACK_FILEIO_READAHEAD_H

#include <functional>

#include "catalogue/bookrecord.h"

// Runs `read` on a thread of its own, handing the books it makes to `sink`
// on the calling thread in file order, a few hundred at most waiting between
// them: the file is taken apart on one core while the books are stored from
// the other. `read` must touch nothing the sink touches. When the sink says
// stop, the reading is stopped and the result is the stop, whatever the
// reader found further on.
Outcome readAhead(const std::function<Outcome(const BookSink &)> &read, const BookSink &sink);

#endif // QUILLSTACK_FILEIO_READAHEAD_H
