#include "catalogue/catalogdb.h"

#include <QFileInfo>

const char *const CatalogDb::FileName = "qskmain.db";
const char *const CatalogDb::UnstorableText = "Text holds characters that cannot be stored";

const char *const CatalogSchema[4] = {
    "CREATE TABLE qskmain (id integer primary key autoincrement, tytul varchar (1024), tytul_oryg varchar (1024), "
    "gatunek varchar (1024), ilosc varchar (1024), rok_wyd varchar (1024), wydawnictwo varchar (1024), "
    "jezyk_wydania varchar (1024), opis varchar (1024), WL_ImieNazw varchar (1024), WL_Adres varchar (1024), "
    "MZ_Nazwa varchar (1024), MZ_Adres varchar (1024), MZ_WWW varchar (1024), INFO_IloscStr varchar (1024), "
    "INFO_Format varchar (1024),  INFO_Oprawa varchar (1024), INFO_Ocena varchar (1024), ISBN varchar(1024))",
    "CREATE TABLE qska (id integer primary key autoincrement, id_m integer, imie_nazw varchar (1024), "
    "narod varchar (1024), spec varchar (1024), rozdz varchar (1024))",
    "CREATE TABLE qskp (id integer primary key autoincrement, id_m integer, data_wyd varchar (1024), "
    "wyd varchar (1024), jezyk varchar (1024), numer_wyd varchar (1024), kraj_wyd varchar (1024))",
    "CREATE TABLE qskb (id integer primary key autoincrement, id_m integer, osoba varchar (1024), "
    "data_wyp varchar (1024), data_odd varchar (1024), stan_wyp varchar (1024), stan_odd varchar (1024))",
};

CatalogDb::CatalogDb()
{
    const QString name = QLatin1String(QSqlDatabase::defaultConnection);
    m_db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    m_db.setDatabaseName(QString::fromLatin1(FileName));
    m_open = m_db.open();
}

CatalogDb::~CatalogDb()
{
    if (m_open)
        m_db.close();
}

bool CatalogDb::fileExists()
{
    return QFileInfo::exists(QString::fromLatin1(FileName));
}

bool CatalogDb::storable(const QString &text)
{
    if (!text.isValidUtf16())
        return false;
    for (const QChar c : text) {
        if (c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            return false;
    }
    return true;
}
