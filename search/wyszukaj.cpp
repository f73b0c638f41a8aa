#include "search/wyszukaj.h"

#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidgetItem>
#include <QVector>

#include "catalogue/catalogdb.h"

namespace {

// The column of qskmain searched by each item of comboBox_SzPole, by index.
// Statements are built only from these names, never from what the user typed.
const char *const SearchColumns[] = {
    "tytul",       "tytul_oryg", "gatunek",  "ilosc",         "rok_wyd",     "wydawnictwo",
    "jezyk_wydania", "opis",     "WL_ImieNazw", "WL_Adres",   "MZ_Nazwa",    "MZ_Adres",
    "MZ_WWW",      "INFO_IloscStr", "INFO_Format", "INFO_Oprawa", "INFO_Ocena",
};
constexpr int SearchColumnCount = int(sizeof SearchColumns / sizeof SearchColumns[0]);
static_assert(SearchColumnCount == 17, "one column per search field");

const char *const ResultColumns[] = {"tytul", "tytul_oryg", "gatunek", "rok_wyd"};
constexpr int ResultColumnCount = int(sizeof ResultColumns / sizeof ResultColumns[0]);

struct Hit {
    QString id;
    QString cells[ResultColumnCount];
};

} // namespace

Wyszukaj::Wyszukaj(QWidget *parent, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    ui.setupUi(this);
}

void Wyszukaj::BTN_SEARCH_CLICKED()
{
    const QString phrase = ui.lineEdit_SzFraza->text();
    if (phrase.isEmpty())
        return;

    const int field = ui.comboBox_SzPole->currentIndex();
    QVector<Hit> hits;
    bool failed = false;
    QString error;
    {
        CatalogDb db;
        if (!db.isOpen())
            return;

        if (field >= 0 && field < SearchColumnCount) {
            QSqlQuery q(db.database());
            q.setForwardOnly(true);
            const QString sql = QLatin1String("SELECT id, tytul, tytul_oryg, gatunek, rok_wyd FROM qskmain WHERE ")
                                + QLatin1String(SearchColumns[field]) + QLatin1String(" LIKE ?");
            bool ok = q.prepare(sql);
            if (ok) {
                q.addBindValue(QString(QLatin1Char('%') + phrase + QLatin1Char('%')));
                ok = q.exec();
            }
            if (!ok) {
                failed = true;
                error = q.lastError().text();
            } else {
                const QSqlRecord rec = q.record();
                const int idCol = rec.indexOf(QStringLiteral("id"));
                int cols[ResultColumnCount];
                for (int c = 0; c < ResultColumnCount; ++c)
                    cols[c] = rec.indexOf(QLatin1String(ResultColumns[c]));
                while (q.next()) {
                    Hit hit;
                    hit.id = q.value(idCol).toString();
                    for (int c = 0; c < ResultColumnCount; ++c)
                        hit.cells[c] = q.value(cols[c]).toString();
                    hits.append(hit);
                }
            }
        }
    }

    // Shown once the catalogue is closed again, so no connection stays open
    // while the box waits for the user.
    if (failed)
        QMessageBox::information(this, QStringLiteral("Fail Search index %1").arg(field), error, QMessageBox::Ok);

    QTableWidget *table = ui.tableWidget_Wyniki;
    table->setRowCount(0);
    wynikiId.clear();

    // One row count, no repaints and no per-cell notifications while filling
    // keep large result sets quick; the view repaints once at the end.
    const bool updates = table->updatesEnabled();
    table->setUpdatesEnabled(false);
    table->setRowCount(hits.size());
    wynikiId.reserve(hits.size());
    QAbstractItemModel *model = table->model();
    const bool blocked = model->blockSignals(true);
    for (int r = 0; r < hits.size(); ++r) {
        for (int c = 0; c < ResultColumnCount; ++c)
            table->setItem(r, c, new QTableWidgetItem(hits.at(r).cells[c]));
        wynikiId.append(hits.at(r).id);
    }
    model->blockSignals(blocked);
    table->setUpdatesEnabled(updates);
    table->viewport()->update();
}

void Wyszukaj::ITEM_CLICKED(int row, int column)
{
    Q_UNUSED(column)
    if (row < 0 || row >= wynikiId.size())
        return;
    emit ustaw_rec(wynikiId.at(row));
}
