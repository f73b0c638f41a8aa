#ifndef QUILLSTACK_FORMATS_JSON_JSONFORMAT_H
#define QUILLSTACK_FORMATS_JSON_JSONFORMAT_H

#include <QByteArray>

#include "formats/fileformat.h"

// The full-fidelity file: every value of every book and row, NULL included,
// under English keys (see JsonWriter for the writing).
namespace JsonBooks {

inline constexpr char FormatName[] = "quillstack-data";
inline constexpr int FormatVersion = 1;

// Reads a file book by book with a streaming parser, so that a large file is
// never one tree in memory; ids are ignored, since imported books get new ones.
// A fault names its line and the path to the value. Nesting deeper than 64
// levels, a text longer than 16 MiB and a key twice in one object are faults.
Outcome read(const QByteArray &data, const BookSink &sink);

// Whether the text starts, after white space, with an object.
bool looksLike(const QByteArray &utf8);

// Read and written; the export's default.
extern const FileFormat Format;

} // namespace JsonBooks

#endif // QUILLSTACK_FORMATS_JSON_JSONFORMAT_H
