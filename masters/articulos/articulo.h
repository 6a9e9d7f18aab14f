#pragma once
// The article record: one row of Arts in Ventas.mdb with its level prices
// (levels 2 and up) in NivelesP of NivelesP.mdb. Read and written here
// only; the card edits a copy and hands it back. Nothing here shows a
// message: every operation answers a db::Resultado whose text the window
// shows.
//
// A save is one unit of work: Ventas.mdb with NivelesP.mdb attached (when
// the file exists), the article row, its level rows and the names it brings
// (brand, family, supplier, location) written together or not at all.

#include "core/datos/unidad_trabajo.h"
#include "platform/db/base.h"
#include "platform/db/resultado.h"

#include <QMap>
#include <QString>
#include <memory>
#include <optional>

namespace articulos {

inline const QString kVentas = QStringLiteral("Ventas.mdb");
inline const QString kNiveles = QStringLiteral("NivelesP.mdb");

// The sale price pair of one level: without and with taxes.
struct PrecioNivel {
    double base = 0;
    double conImpuestos = 0;
    bool operator==(const PrecioNivel&) const = default;
};

// One article. Loaded: a Null column is an empty optional (the text columns
// that are always written read Null as ""). Saved: every column is written
// except an empty optional, which leaves what the row holds (an emptied
// brand box keeps the stored brand; stock the user did not touch is not
// rewritten over what documents moved meanwhile). A new row writes Null for
// an empty optional.
struct Articulo {
    qint64 cint = -1;              // CInt; -1 while not stored
    QString codigo;                // CBarras
    QString referencia;            // Referencia (supplier's reference)
    QString concepto;              // Concepto
    QString ubicacion;             // Ubicacion
    std::optional<QString> marca;  // Marca
    std::optional<QString> familia;
    std::optional<QString> proveedor;
    std::optional<QString> observaciones;
    std::optional<double> existencias;  // Existencias
    std::optional<double> minimas;      // e_minimas
    std::optional<double> maximas;      // e_maximas
    // Sale price of level 1 without taxes (PVPMon1, PVPMon2): stored as given.
    std::optional<double> pvp1, pvp2;
    // Purchase prices and the till price (level 1 with taxes). Stored
    // rounded to the article decimals of the working currency; an empty one
    // is stored as 0.
    std::optional<double> puc1, puc2;        // PUCMon1, PUCMon2
    std::optional<double> pucIva1, pucIva2;  // PUCMon1Iva, PUCMon2Iva
    std::optional<double> ticket1, ticket2;  // PVPTickets1, PVPTickets2
    std::optional<double> iva;               // tax rate, percent
    bool controlAlmacen = false;             // calmacen (Null reads false)
    std::optional<int> especifica;           // Especifica: 1 serial number required
    int nivelPrec = 0;                       // NivelPrec as stored; a save computes it
    // Levels 2 and up (NivelesP), by level.
    QMap<int, PrecioNivel> niveles;

    bool operator==(const Articulo&) const = default;
};

// The texts shown when a save or delete cannot go ahead.
inline const QString kNoEncontrado = QStringLiteral("No se encontró el artículo.");
inline const QString kYaNoExiste =
    QStringLiteral("El artículo ya no existe (otro puesto lo ha borrado): no se ha guardado.");
// Level prices typed while NivelesP.mdb is missing: refused, not dropped.
inline const QString kSinNivelesP = QStringLiteral(
    "No se encuentra NivelesP.mdb: los precios de los niveles no se pueden guardar y el artículo no se ha "
    "guardado.");

// Loads the article of internal number cint (Arts only; a.niveles is left
// empty). Not found: ok false with kNoEncontrado, `a` untouched.
db::Resultado carga(db::Base& ventas, qint64 cint, Articulo& a);
// Its level prices 2 to numNiveles from NivelesP on a connection where the
// table is reachable (NivelesP.mdb itself, or attached). Rows of level 1,
// of a Null level or above numNiveles are passed over.
db::Resultado cargaNiveles(db::Base& niveles, qint64 cint, int numNiveles, Articulo& a);
// Both, on the files of the data folder; a missing NivelesP.mdb gives no
// level prices and is no failure.
db::Resultado carga(qint64 cint, int numNiveles, Articulo& a);

// A unit of work on Ventas.mdb with NivelesP.mdb attached when it exists.
std::unique_ptr<Basico::UnidadTrabajo> abreUnidad();
// Whether NivelesP is reachable on that connection.
bool conNiveles(db::Base& base);

// nuevo, modifica and elimina with a unit work inside the caller's unit and
// leave its commit to the caller.
//
// Adds a new article: its CInt is taken inside the unit (highest + 1, so two
// stations never share one) and written back into a.cint. The names it
// brings are added to their tables. With numNiveles >= 2 its level rows
// 2..numNiveles are written (levels whose two prices are 0 get none).
db::Resultado nuevo(Basico::UnidadTrabajo& u, Articulo& a, int numNiveles);
// Saves an existing article (found by a.cint): refused with kYaNoExiste
// when no row has that CInt (nothing is added). Its level rows are replaced
// when numNiveles >= 2.
db::Resultado modifica(Basico::UnidadTrabajo& u, const Articulo& a, int numNiveles);
// Either, in a unit of its own, committed: a.cint < 0 adds (a.cint then
// holds the number taken), otherwise modifies.
db::Resultado guarda(Articulo& a, int numNiveles);

// Deletes the article and its level prices, one transaction. An internal
// number no row has deletes nothing and is no failure.
db::Resultado elimina(qint64 cint);
db::Resultado elimina(Basico::UnidadTrabajo& u, qint64 cint);

}  // namespace articulos
