#pragma once
// The article locator's description (core/dialogos/localizador.h) and the
// columns its two options choose: the till price with taxes or the sale
// price without them, in the working currency, and the supplier reference
// or the supplier. Plain logic: frmLocArts, the tests and ostrevane-bench
// search with the same description and columns.
//
// Boxes: concept (contains), code or supplier reference (the code equal,
// through the key column of CBarras, or the reference containing the
// text), brand, family and supplier (each contains). Concept, brand and
// reference are searched through the articles' trigram index
// (esquema::textosArticulos), the brand first through the brands' own.

#include "core/dialogos/localizador.h"
#include "platform/files/declaracion_ajustes.h"

#include <optional>

namespace articulosLocalizador {

inline const QString kTitulo = QStringLiteral("Localización de Artículos");
inline const QString kSinEleccion = QStringLiteral("Ha de seleccionar algún artículo.");
inline const QString kSinBorrado = QStringLiteral("Ha de seleccionar el artículo a eliminar.");
inline const QString kOrdenConcepto = QStringLiteral("Concepto");
inline const QString kOrdenCodigo = QStringLiteral("CBarras");
// Opener keys of the listing and label windows (labels and listings).
inline const QString kAbreListado = QStringLiteral("frmSelImpArts");
inline const QString kAbreEtiquetas = QStringLiteral("frmEtiquetas");

// The boxes, in order: cmbConcepto, cmbCodigo, cmbMarca, cmbFamilia,
// cmbProveedor. Delete through the article storage (the article and its
// level prices, one unit of work); open card: the card loaded afresh on the
// article (frmArts::Abre), for the open-card button and for F6 alike.
localizador::Descripcion descripcion();

// The most brands the search reads one by one for the brand box.
inline constexpr int kMaximoMarcas = 1000;

// The article locator's own search (the description's buscaPropia): the
// rows localizador::busca() finds, in the same order. The brand box's text
// is first looked for among the distinct brands, read through their own
// index (ix_Arts_Marca, a seek each), and only the rows of the brands that
// hold it are read, from that index; a folder of more than kMaximoMarcas
// brands, or a file without the index, is searched as by the generic
// search. The rows are sorted here, one sort key a row (db::claveUtf8), not
// by the database's sorter, which would copy every row into records of its
// own.
db::Resultado busca(db::Base& base, const localizador::Descripcion& d, const localizador::Busqueda& b,
                    localizador::Tabla* tabla);
// The statement it runs (the brands read first), for the tests and the
// benchmark's printed SQL.
db::Resultado sentencia(db::Base& base, const localizador::Descripcion& d, const localizador::Busqueda& b,
                        localizador::Sentencia* s);

// What the first search of a run needs that every later one finds made,
// made ready when the program is idle after its start: the kept connection
// on Ventas.mdb the window searches through (Basico::baseDeBusqueda), and
// the fold tables of the text search. Nothing is shown; a failure only
// leaves the first search to do it.
void preparaPrimeraBusqueda();

// The grid's columns: CInt (hidden), CBarras, Concepto, then Referencia or
// Proveedor, then PVPTickets<n> or PVPMon<n> (n the working currency "1" or
// "2"), then Existencias.
QList<localizador::Columna> columnas(bool conReferencia, bool conPVP, const QString& Moneda_Trabajo);

// The two option files of the data folder: frmSelImpArts.ini (the
// reference box) and frmLocArts.ini (the price box; of two lines the second
// counts). A missing file leaves its box unticked; its number rounded
// ticks it unless 0, and one neither 0 nor 1 is named with its line; a
// file that is not a plain file leaves it unticked and is said.
struct Opciones {
    bool conReferencia = false;
    bool conPVP = false;
    // How each file was read: a read that failed keeps graba from
    // replacing that file.
    ficheros::LecturaAjustes lecturaReferencia = {};
    ficheros::LecturaAjustes lecturaPVP = {};
    static Opciones lee();
    // The reads' messages, one a line; "" when all was well.
    QString aviso() const;
    // Each file replaced by one line, "0" or "1"; the message of each that
    // could not be written, "" when both were.
    QString graba() const;
};

}  // namespace articulosLocalizador
