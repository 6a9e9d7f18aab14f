#pragma once
// The database files of the data folder: their names, the creators of the
// year databases and the small databases, the master database of a fresh
// installation, and the loops over the year databases.
//
// Every creator builds its file under a scratch name beside it and gives it
// its own name only when it is complete, without replacing anything: of two
// stations creating the same file at once one succeeds and the other finds
// the file made, and no half-made database is ever left under a real name.
// A made database already has the full current schema (the year and
// appliance steps of the login upgrade run on it before it appears) and
// records the schema version, so the login upgrade passes over it.

#include "platform/db/base.h"
#include "platform/db/resultado.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <memory>

namespace Basico {

// The earliest year the system considers.
int Primer_Ano();
// "2026.mdb": the year with four digits and ".mdb".
QString nombreBaseAno(int ano);

// Opens an existing database of the data folder, its name matched without
// regard to case; a missing file fails and nothing is created. A file
// written since it was last opened or attached here first gets the keys
// another tool left empty (db::renuevaClavesVacias), so no look-up misses
// its rows.
db::Base abreBase(const QString& nombre);
// The same, kept open for the searches that come back to it (the locators
// over the year files read ten of them at every search, and opening one
// reads its whole schema): opened once, and again only once the name leads
// to another file (replaced, removed, or another data folder). What any
// connection writes meanwhile is seen, as SQLite reads a changed file
// afresh; keys another tool left empty are mended as at an opening. A file
// that does not open gives a closed base, kept for no later call. For the
// windows' thread; the files of an earlier data folder are let go.
std::shared_ptr<db::Base> baseDeBusqueda(const QString& nombre);
// Attaches a database of the data folder to `base` as `alias`, its keys
// mended alike; false, with the reason on the connection, when it fails.
bool adjuntaBase(db::Base& base, const QString& nombre, const QString& alias);

// The years from `desde` to `hasta`, ascending, whose database exists.
QList<int> anosConBase(int desde, int hasta);
// Opens each of those databases in turn and hands it to `trabajo`; a year
// whose file is missing or does not open is passed over, and so is one that
// an AnosYaActualizados in force leaves out.
void recorreAnos(int desde, int hasta, const std::function<void(int ano, db::Base& base)>& trabajo);
// The walk of a report: the same years in turn, each opened read-only (the
// connection refuses every write), but a file that exists and does not
// open, or whose `trabajo` answers false, stops the walk with a result
// naming the file ("No se pudo leer la base de datos 2016.mdb").
db::Resultado leeAnos(int desde, int hasta, const std::function<bool(db::Base& base, int ano)>& trabajo);

// While the login upgrade runs the steps of other folders, it has already
// upgraded the year files from `desde` to `hasta` itself, one unit of work
// each with every step's year part: recorreAnos leaves those years out, so
// no step opens them again (nor waits for one that another station holds).
class AnosYaActualizados {
public:
    AnosYaActualizados(int desde, int hasta);
    ~AnosYaActualizados();
    AnosYaActualizados(const AnosYaActualizados&) = delete;
    AnosYaActualizados& operator=(const AnosYaActualizados&) = delete;

private:
    int m_desdeAnterior;
    int m_hastaAnterior;
};

// Makes the database `nombre` of the data folder from a copy of `origen`
// (a path; empty for an empty database), lets `llena` make its tables, and
// gives it its name. Fails, touching nothing, when the name exists, the
// origin cannot be read or `llena` answers false.
bool creaBaseNueva(const QString& nombre, const QString& origen, const std::function<bool(db::Base&)>& llena,
                   QString* error = nullptr);

// A scratch file last written this many minutes ago is nobody's any more: a
// creation or a compaction in progress writes its file far more often, and
// the margin covers stations and file server whose clocks disagree.
inline constexpr int kMinutosProvisionalAbandonado = 60;
// Removes the files of `carpeta` matching `patrones` (without regard to
// case) last modified more than `minutos` ago; 0 removes them all. Answers
// the names that could not be removed.
QStringList borraProvisionales(const QString& carpeta, const QStringList& patrones, int minutos);
// Start of the program: the scratch files (and their journals) that an
// interrupted creation or checked copy (the shutdown copy, a restore) left
// in the data folder, once abandoned; only those of the program's own
// names. One that cannot be removed stays for the next start: it holds no
// one's data.
void borraProvisionalesAbandonados();

// The empty template Blanco.mdb of the data folder, made anew (an SQLite
// file without tables) when an installation lost it.
bool creaPlantilla(QString* error = nullptr);

// The creators. Each makes a missing file from the empty template
// Blanco.mdb of the data folder (copied, never opened; made anew when
// missing) and answers whether it did; an existing file is left alone and
// the answer is false. `error` says why in Spanish, naming the file.
// Crea_Base_Ano_Antigua: the current year's database, from the older
// column set (start-up); Crea_Base_Ano: any year's, from the current set,
// then the series step (saves into a year without a file).
bool Crea_Base_Ano_Antigua(QString* error = nullptr);
bool Crea_Base_Ano(int ano, QString* error = nullptr);
bool Crea_Aparatos(QString* error = nullptr);
bool Crea_CPostal(QString* error = nullptr);

// The master database of a fresh installation: its base tables only; the
// login upgrade gives it the rest.
bool Crea_Ventas(QString* error = nullptr);
// Start of the program: Ventas.mdb is there, or is restored as a copy of
// its shutdown copy dll.vrq, or (no copy either: a fresh installation) is
// made by Crea_Ventas. Whether Ventas.mdb exists afterwards; when not,
// `error` says why.
bool aseguraVentas(QString* error = nullptr);

}  // namespace Basico
