#ifndef QUILLSTACK_CATALOGUE_OUTCOME_H
#define QUILLSTACK_CATALOGUE_OUTCOME_H

#include <QString>

#include <utility>

// How a call went: it ran (Ok); a statement failed or a value was refused
// (Failed, with the driver's error text or CatalogDb::UnstorableText); or the
// catalogue was not open and nothing ran (NotOpen, with SQLite's words when
// the file itself would not open).
struct Outcome {
    enum Code { NotOpen, Failed, Ok };
    Code code = NotOpen;
    QString error;
    // Another connection's lock outlasted the wait for it: the file is in
    // use, rather than broken.
    bool busy = false;

    bool ok() const { return code == Ok; }
    bool failed() const { return code == Failed; }

    static Outcome done() { return {Ok, QString(), false}; }
    static Outcome failure(const QString &error, bool busy = false) { return {Failed, error, busy}; }
};

// A call's value and how it went; the value is empty unless the call ran.
template <typename T>
struct Result : Outcome {
    T value{};
};

// Marks a call whose failure the caller passes over on purpose, as the
// window does for deletes, the book list and the id look-ups: an Outcome is
// dropped, and a Result gives its value, empty when the call failed.
inline void silently(const Outcome &) {}
template <typename T>
T silently(Result<T> result)
{
    return std::move(result.value);
}

#endif // QUILLSTACK_CATALOGUE_OUTCOME_H
