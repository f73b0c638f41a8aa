#ifndef QUILLSTACK_FORMATS_TELLICO_TELLICOENTRY_H
#define QUILLSTACK_FORMATS_TELLICO_TELLICOENTRY_H

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <vector>

#include "catalogue/bookrecord.h"

class LeftBehind;
class QIODevice;

// What the reading of a Tellico file hands on, inside this folder.
namespace TellicoBooks {

// A loan of the file's <borrowers>: the borrower's name, the dates and the note.
struct Loan {
    QString uid;
    QString person;
    QString loanDate;
    QString dueDate;
    QString note;
};

using Loans = QHash<QString, QVector<Loan>>; // by the id of the entry lent

// The loans ahead of the entries: they follow the collection, and each book
// must have its loans when it goes to the catalogue. Only the bytes from the
// last "<borrowers" are read here; the full reading checks them again in place.
struct LoansAhead {
    // False when the device cannot be read.
    bool read(QIODevice &device);
    // The same, for a file in memory.
    void read(const QByteArray &data);

    Loans loans;
    int count = 0;
};

// An element of an entry, down to the columns of a table's rows.
struct Node {
    QString name;
    QString text;
    std::vector<Node> children;
};

// The book an entry's elements make, with the loans of the entry `id` taken
// out of `loans`; what has no place in the catalogue is counted in `left`.
BookRecord makeBook(const std::vector<Node> &fields, const QString &id, Loans &loans, LeftBehind &left);

} // namespace TellicoBooks

#endif // QUILLSTACK_FORMATS_TELLICO_TELLICOENTRY_H
