#ifndef QUILLSTACK_CATALOGUE_OUTCOME_H
#define QUILLSTACK_CATALOGUE_OUTCOME_H

#include <QString>

#include <utility>

// How a call went: it ran (Ok); a statement failed, a value was refused or a
// file could not be written (Failed, with the driver's or the file's error
// text, or CatalogDb::UnstorableText); the catalogue was not open and nothing
// ran (NotOpen, with SQLite's words when the file itself would not open); an
// input file is wrong (BadInput, with the place of the fault); or the one a
// reader hands its books to said stop (Stopped: no fault of the file, the
// receiver knows its own reason).
struct [[nodiscard]] Outcome {
    enum Code { NotOpen, Failed, BadInput, Stopped, Ok };
    Code code = NotOpen;
    QString error;
    // Another connection's lock outlasted the wait for it: the file is in
    // use, rather than broken.
    bool busy = false;
    // Where in the input a BadInput is: a line (0 when none is known), and
    // for JSON the path to the value, such as "books[2].authors[0].name".
    int line = 0;
    QString path;

    bool ok() const { return code == Ok; }
    bool failed() const { return code == Failed; }
    bool isBadInput() const { return code == BadInput; }
    bool isStopped() const { return code == Stopped; }

    static Outcome done() { return {Ok, QString(), false, 0, QString()}; }
    static Outcome failure(const QString &error, bool busy = false) { return {Failed, error, busy, 0, QString()}; }
    static Outcome badInput(int line, const QString &path, const QString &message)
    {
        return {BadInput, message, false, line, path};
    }
    static Outcome stopped() { return {Stopped, QString(), false, 0, QString()}; }
};

// A call's value and how it went; the value is empty unless the call ran.
template <typename T>
struct [[nodiscard]] Result : Outcome {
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
