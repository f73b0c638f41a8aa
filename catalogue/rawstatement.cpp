#include "catalogue/rawstatement.h"

#include <QHashFunctions>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace {

// The QSQLITE driver's handle is the sqlite3 connection itself; none when closed.
sqlite3 *connectionOf(QSqlDatabase &db)
{
    const QVariant handle = db.isOpen() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// Decodes UTF-8 that SQLite and Qt read alike: well formed, in shortest form,
// without surrogates and without U+FFFE and U+FFFF, which SQLite reads as
// U+FFFD. False for anything else, which is left to SQLite to read.
bool decodePlainUtf8(const TextView &utf8, QString &out)
{
    if (utf8.size == 0) {
        out = QStringLiteral(""); // empty, not null, as the driver reads it
        return true;
    }
    out.resize(utf8.size); // never more UTF-16 units than UTF-8 bytes
    auto *dst = reinterpret_cast<char16_t *>(out.data());
    char16_t *const first = dst;
    const auto *s = reinterpret_cast<const unsigned char *>(utf8.data);
    const unsigned char *const end = s + utf8.size;
    while (s < end) {
        const unsigned char lead = *s;
        if (lead < 0x80) {
            *dst++ = lead;
            ++s;
            continue;
        }
        int extra;
        char32_t c;
        char32_t least;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1, c = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2, c = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, c = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (end - s <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((s[i] & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (s[i] & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF)
            return false;
        s += extra + 1;
        if (c < 0x10000) {
            *dst++ = char16_t(c);
        } else {
            c -= 0x10000;
            *dst++ = char16_t(0xD800 + (c >> 10));
            *dst++ = char16_t(0xDC00 + (c & 0x3FF));
        }
    }
    out.truncate(int(dst - first));
    return true;
}

// QString::number(n), without its trip through the locale's number formatting.
QString decimal(qint64 n)
{
    char16_t digits[20];
    int at = 20;
    quint64 rest = n < 0 ? 0 - quint64(n) : quint64(n);
    do {
        digits[--at] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (n < 0)
        digits[--at] = u'-';
    return QString(reinterpret_cast<const QChar *>(digits + at), 20 - at);
}

} // namespace

RawStatement::RawStatement(QSqlDatabase &db, const QString &sql) : m_db(connectionOf(db))
{
    if (!m_db) {
        m_error = QStringLiteral("the catalogue is not open");
        return;
    }
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

RawStatement::~RawStatement() { sqlite3_finalize(m_stmt); }

void RawStatement::bindText(int index, const QByteArray &utf8)
{
    // An empty text is still text, never NULL: SQLite takes a null pointer for NULL.
    sqlite3_bind_text(m_stmt, index, utf8.isNull() ? "" : utf8.constData(), int(utf8.size()), SQLITE_STATIC);
}

void RawStatement::bindText(int index, const QString &text)
{
    // utf16() of a null text is an empty one, never a null pointer, which SQLite would bind as NULL.
    const void *data = text.utf16();
    sqlite3_bind_text16(m_stmt, index, data, int(text.size() * sizeof(QChar)), SQLITE_STATIC);
}

void RawStatement::bindNull(int index) { sqlite3_bind_null(m_stmt, index); }

void RawStatement::bindInt64(int index, qint64 value) { sqlite3_bind_int64(m_stmt, index, value); }

RawStatement::Step RawStatement::fail()
{
    m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    return Failed;
}

RawStatement::Step RawStatement::step()
{
    switch (sqlite3_step(m_stmt)) {
    case SQLITE_ROW:
        return Row;
    case SQLITE_DONE:
        return Done;
    default:
        return fail();
    }
}

void RawStatement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

qint64 RawStatement::lastInsertId() const { return sqlite3_last_insert_rowid(m_db); }

TextView RawStatement::text(int column) const
{
    if (sqlite3_column_type(m_stmt, column) == SQLITE_NULL)
        return {};
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return {data ? data : "", sqlite3_column_bytes(m_stmt, column), false};
}

qint64 RawStatement::int64(int column) const { return sqlite3_column_int64(m_stmt, column); }

TextView RawStatement::storedText(int column) const
{
    // The column's value is read through one call that takes the connection's
    // mutex rather than three: the value is used on this thread alone, before
    // the statement steps on, as SQLite allows.
    sqlite3_value *value = sqlite3_column_value(m_stmt, column);
    if (sqlite3_value_type(value) != SQLITE_TEXT)
        return {};
    const auto *data = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return {data ? data : "", sqlite3_value_bytes(value), false};
}

bool RawStatement::holdsInteger(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_INTEGER; }

QString RawStatement::qtText(int column) const
{
    // The driver reads a row's values as SQLite types them (a number, bytes,
    // NULL, UTF-16 text) into QVariants, which toString() turns into text.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return decimal(sqlite3_column_int64(m_stmt, column));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, column)).toString();
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, column)),
                                   sqlite3_column_bytes(m_stmt, column)))
            .toString();
    default:
        return qtText(column, storedText(column));
    }
}

QString RawStatement::qtText(int column, const TextView &utf8) const
{
    QString decoded;
    if (decodePlainUtf8(utf8, decoded))
        return decoded;
    const auto *utf16 = static_cast<const QChar *>(sqlite3_column_text16(m_stmt, column));
    return QString(utf16, sqlite3_column_bytes16(m_stmt, column) / int(sizeof(QChar)));
}

QString SharedTexts::text(const RawStatement &statement, int column, int &number)
{
    number = -1;
    const TextView utf8 = statement.storedText(column);
    if (utf8.null)
        return statement.qtText(column);
    if (!m_lookUp)
        return statement.qtText(column, utf8);
    const auto hash = unsigned(qHashBits(utf8.data, size_t(utf8.size)));
    if (2 * (m_count + 1) > int(m_slots.size()))
        grow();
    const size_t mask = m_slots.size() - 1;
    size_t i = hash & mask;
    for (; m_slots[i].number >= 0; i = (i + 1) & mask) {
        const Slot &slot = m_slots[i];
        if (slot.hash == hash && slot.size == utf8.size
            && memcmp(m_bytes.constData() + slot.bytesAt, utf8.data, size_t(utf8.size)) == 0) {
            number = slot.number;
            return slot.text;
        }
    }
    // The bytes are kept first: reading the text as UTF-16 may move SQLite's.
    const int bytesAt = m_bytes.size();
    m_bytes.append(utf8.data, utf8.size);
    number = m_count++;
    m_slots[i] = Slot{hash, utf8.size, bytesAt, number, statement.qtText(column, utf8)};
    return m_slots[i].text;
}

void SharedTexts::grow()
{
    std::vector<Slot> grown(std::max<size_t>(64, 2 * m_slots.size()));
    const size_t mask = grown.size() - 1;
    for (Slot &slot : m_slots) {
        if (slot.number < 0)
            continue;
        size_t i = slot.hash & mask;
        while (grown[i].number >= 0)
            i = (i + 1) & mask;
        grown[i] = std::move(slot);
    }
    m_slots.swap(grown);
}

NoBusyWait::NoBusyWait(QSqlDatabase &db) : m_db(connectionOf(db))
{
    if (!m_db)
        return;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA busy_timeout", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        m_timeout = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_busy_timeout(m_db, 0);
}

NoBusyWait::~NoBusyWait()
{
    if (m_db)
        sqlite3_busy_timeout(m_db, m_timeout);
}

std::optional<quint32> changeCounter(QSqlDatabase &db)
{
    sqlite3 *connection = connectionOf(db);
    if (!connection || sqlite3_txn_state(connection, "main") < SQLITE_TXN_READ)
        return std::nullopt;
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return std::nullopt;
    // The header as the file format lays it out: the magic string, the read
    // and write versions (1: rollback journal, 2: WAL) and the counter at 24.
    unsigned char header[28] = {};
    if (file->pMethods->xRead(file, header, int(sizeof header), 0) != SQLITE_OK
        || memcmp(header, "SQLite format 3", 16) != 0 || header[18] != 1 || header[19] != 1)
        return std::nullopt;
    return quint32(header[24]) << 24 | quint32(header[25]) << 16 | quint32(header[26]) << 8 | quint32(header[27]);
}

int pagesWritten(QSqlDatabase &db)
{
    sqlite3 *connection = connectionOf(db);
    int current = 0;
    int highest = 0;
    if (!connection || sqlite3_db_status(connection, SQLITE_DBSTATUS_CACHE_WRITE, &current, &highest, 0) != SQLITE_OK)
        return -1;
    return current;
}
