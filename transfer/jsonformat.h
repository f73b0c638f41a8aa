#ifndef QUILLSTACK_TRANSFER_JSONFORMAT_H
#define QUILLSTACK_TRANSFER_JSONFORMAT_H

#include <QByteArray>

#include "transfer/bookrecord.h"

// The full-fidelity file: every value of every book and row, NULL included,
// under English keys. One book a line, so that a file stays readable and diffs
// line by line.
namespace JsonBooks {

inline constexpr char FormatName[] = "quillstack-data";
inline constexpr int FormatVersion = 1;

QByteArray head();
// Appends one book; `first` leaves out the separator from the book before.
void appendBook(QByteArray &out, qint64 id, const BookRecord &book, bool first);
QByteArray tail();

// Reads a whole file; ids are ignored, since imported books get new ones.
ParsedBooks read(const QByteArray &data);

} // namespace JsonBooks

#endif // QUILLSTACK_TRANSFER_JSONFORMAT_H
