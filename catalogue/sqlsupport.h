#ifndef QUILLSTACK_CATALOGUE_SQLSUPPORT_H
#define QUILLSTACK_CATALOGUE_SQLSUPPORT_H

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include "catalogue/outcome.h"

// What the catalogue's own units share for running statements through Qt's
// driver; nothing outside catalogue/ includes it.

// Prepares a statement, binds its values in order and runs it; false when
// either step fails, with the error in the query. A statement that cannot be
// prepared (a missing table, say) keeps that error instead of the "Parameter
// count mismatch" that binding and running it anyway would report.
bool runStatement(QSqlQuery &q, const QString &sql, const QVariantList &values = {});

// SQLite's own words for a failure, without the driver's "Unable to fetch row".
QString sqliteMessage(const QSqlError &error);
// Whether the failure is another connection's lock, still held after the busy timeout.
bool isBusy(const QSqlError &error);
// A failure in SQLite's own words, marked when it was another connection's lock.
Outcome sqliteFailure(const QSqlError &error);

// The lower-case names of the file's tables (SQLite matches names in any
// case); false when they cannot be read, with the error in `error` if given.
bool readTableNames(QSqlDatabase &db, QStringList &names, QSqlError *error = nullptr);

#endif // QUILLSTACK_CATALOGUE_SQLSUPPORT_H
