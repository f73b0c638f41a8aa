#ifndef QUILLSTACK_TRANSFER_JSONFORMAT_H
#define QUILLSTACK_TRANSFER_JSONFORMAT_H

#include <QByteArray>

#include "transfer/bookrecord.h"

// The full-fidelity file: every value of every book and row, NULL included,
// under English keys (see JsonWriter for the writing).
namespace JsonBooks {

inline constexpr char FormatName[] = "quillstack-data";
inline constexpr int FormatVersion = 1;

// Reads a file book by book; ids are ignored, since imported books get new ones.
ReadResult read(const QByteArray &data, const BookSink &sink);

} // namespace JsonBooks

#endif // QUILLSTACK_TRANSFER_JSONFORMAT_H
